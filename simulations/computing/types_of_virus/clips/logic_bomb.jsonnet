// Logic bomb: hidden code that waits for a condition, then does its harm.
local d = import 'draw.libsonnet';

d.clip([
  { seconds: 4, caption: 'A logic bomb is harmful code hidden inside an ordinary program.',
    art: d.picture([d.title('Logic bomb'), d.page([140, 70], 'program', 1.5), d.bomb([300, 80], 1.1)]) },
  { seconds: 5, caption: 'It waits for a condition: a set date, or an event such as a name being removed from a list.',
    art: d.picture([d.calendar([80, 60], '1', 1.3), d.label('or', [240, 110], 20), d.namesList([300, 50], true, 1.2)]) },
  { seconds: 4, caption: 'Until then the program works normally, so the bomb is hard to notice.',
    art: d.picture([d.computer([160, 40], 1.5), d.tick([340, 60], 1.2)]) },
  { seconds: 3, caption: 'When the condition comes true, the bomb goes off...',
    art: d.picture([d.calendar([100, 60], '1', 1.3), d.arrow([210, 110], [270, 110], d.red), d.bomb([290, 60], 1.2, lit=true)]) },
  { seconds: 4, caption: '...and deletes files or damages data. It does not copy itself.',
    art: d.picture([d.page([110, 60], 'document', 1.2), d.cross([150, 60]), d.page([250, 60], 'document', 1.2),
                    d.cross([290, 60])]) },
  { seconds: 5, caption: 'Guard: test programs before use, limit who can change them, and keep backups of your data.',
    art: d.picture([d.shield([130, 110], 1.6), d.page([220, 60], 'program', 1.2), d.disk([380, 110], 0.7)]) },
])
