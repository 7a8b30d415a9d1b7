// Boot-sector virus: where it hides, how it spreads on start-up disks, what it harms and how to guard against it.
local d = import 'draw.libsonnet';

d.clip([
  { seconds: 3.5, caption: 'A boot-sector virus hides in the boot sector: the first part of a disk that a computer reads.',
    art: d.picture([d.title('Boot-sector virus'), d.disk([240, 130], 0.9, boot=d.red),
                    d.label('boot sector', [320, 80], 13, d.red)]) },
  { seconds: 4, caption: 'It spreads when a computer starts up with an infected USB drive or disk plugged in.',
    art: d.picture([d.computer([140, 50], 1.3), d.usb([330, 150], 1, sick=true), d.arrow([330, 160], [272, 130], d.red)]) },
  { seconds: 4.5, caption: 'It loads into memory before the operating system, so it runs every time the computer starts.',
    art: d.picture([d.label('Power on', [70, 60], 15), d.bug([240, 100], 1.6), d.label('Virus loads', [240, 60], 15, d.red),
                    d.label('Operating system', [400, 60], 15), d.arrow([110, 100], [200, 100]), d.arrow([282, 100], [350, 100]),
                    d.computer([360, 80], 0.8)]) },
  { seconds: 4, caption: 'From memory it copies itself onto the boot sector of every other drive put into the computer.',
    art: d.picture([d.computer([60, 50], 1.3, sick=true), d.arrow([200, 110], [290, 110], d.red), d.usb([310, 95], 1.2, sick=true)]) },
  { seconds: 4, caption: 'Harm: the computer may fail to start, and files on the disk can be damaged or lost.',
    art: d.picture([d.computer([170, 40], 1.4, screen='#1B2540'), d.cross([330, 60], 1.4), d.label('Cannot start', [240, 190], 16, d.red)]) },
  { seconds: 5, caption: "Guard: keep antivirus up to date, scan USB drives before use, and start from the computer's own disk.",
    art: d.picture([d.shield([130, 110], 1.6), d.usb([220, 70], 1), d.tick([330, 85]), d.disk([400, 150], 0.5)]) },
])
