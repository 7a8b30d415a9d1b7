// File infector: attaches to programs, runs with them, spreads to other programs.
local d = import 'draw.libsonnet';

d.clip([
  { seconds: 4, caption: 'A file infector attaches its own code to program files, such as .exe and .com files.',
    art: d.picture([d.title('File infector'), d.page([150, 80], 'program', 1.4), d.arrow([330, 130], [250, 130], d.red),
                    d.bug([360, 130], 1.5)]) },
  { seconds: 4, caption: 'When you run the infected program, the virus code runs first, hidden behind the program.',
    art: d.picture([d.page([190, 40], 'program', 1.7, sick=true), d.pointer([212, 92], 1.4)]) },
  { seconds: 3, caption: 'Then it adds itself to other programs on the computer...',
    art: d.picture([d.page([60, 60], 'program', 1.2, sick=true), d.arrow([150, 105], [200, 105], d.red),
                    d.page([210, 60], 'program', 1.2, sick=true), d.page([360, 60], 'program', 1.2)]) },
  { seconds: 3, caption: '...one after another, each time an infected program runs.',
    art: d.picture([d.page([60, 60], 'program', 1.2, sick=true), d.page([210, 60], 'program', 1.2, sick=true),
                    d.arrow([300, 105], [350, 105], d.red), d.page([360, 60], 'program', 1.2, sick=true)]) },
  { seconds: 4.5, caption: 'Harm: programs crash or stop working, and it spreads to other computers when programs are shared.',
    art: d.picture([d.page([90, 60], 'program', 1.2, sick=true), d.cross([180, 70]), d.computer([260, 50], 0.9),
                    d.computer([380, 110], 0.8, sick=true), d.arrow([355, 100], [385, 120], d.red)]) },
  { seconds: 5, caption: 'Guard: install programs only from trusted sources, and scan every download with antivirus.',
    art: d.picture([d.shield([150, 110], 1.6), d.page([260, 60], 'program', 1.2), d.tick([350, 80])]) },
])
