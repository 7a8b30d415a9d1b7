// Trojan horse: looks useful, is installed by the user, hides harm inside; does not copy itself.
local d = import 'draw.libsonnet';

d.clip([
  { seconds: 4, caption: 'A Trojan horse pretends to be a useful program, such as a free game or tool.',
    art: d.picture([d.title('Trojan horse'), d.horse([120, 60], 1.5), d.gift([310, 100], 1.2)]) },
  { seconds: 4.5, caption: 'The user downloads it and installs it, believing it is safe.',
    art: d.picture([d.gift([90, 80], 1.2), d.arrow([190, 120], [250, 120]), d.computer([270, 60], 1.1),
                    d.button([280, 170], 'Install')]) },
  { seconds: 4.5, caption: 'Hidden inside, it can steal passwords and spy on what the user types.',
    art: d.picture([d.horse([60, 60], 1.4, open=true), d.key([250, 100], 1.2), d.eye([380, 100], 1.4)]) },
  { seconds: 4, caption: 'It can also open a back door, so an attacker can control the computer from far away.',
    art: d.picture([d.computer([70, 50], 1.2, sick=true), d.door([230, 70], 1.2), d.arrow([420, 110], [300, 110], d.red, true)]) },
  { seconds: 4, caption: 'A Trojan does not copy itself: it spreads only when people download or share it.',
    art: d.picture([d.horse([90, 60], 1.2), d.arrow([230, 110], [300, 110]), d.computer([320, 60], 0.9)]) },
  { seconds: 5, caption: 'Guard: download software only from official sources, and check it with antivirus first.',
    art: d.picture([d.shield([130, 110], 1.6), d.gift([220, 80], 1), d.tick([340, 90])]) },
])
