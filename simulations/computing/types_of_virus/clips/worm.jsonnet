// Worm: copies itself across a network on its own, eating memory and network speed.
local d = import 'draw.libsonnet';

local network(sick, worm) = d.picture([
  d.cable([90, 60], [240, 150]), d.cable([240, 150], [390, 60]), d.cable([90, 60], [390, 60]),
  d.computer([40, 20], 0.9, sick=std.member(sick, 0)),
  d.computer([340, 20], 0.9, sick=std.member(sick, 1)),
  d.computer([190, 120], 0.9, sick=std.member(sick, 2)),
] + (if worm == null then [] else [d.worm(worm, 1.2)]));

d.clip([
  { seconds: 4, caption: 'A worm is a program that copies itself from computer to computer by itself.',
    art: d.picture([d.title('Worm'), d.worm([250, 120], 2.2)]) },
  { seconds: 4, caption: 'Unlike a virus, it does not need a host file, and nobody has to run it.',
    art: d.picture([d.page([120, 60], 'program', 1.2), d.cross([200, 70]), d.worm([330, 120], 2)]) },
  { seconds: 2.5, caption: 'It spreads across a network through security holes in software, or by e-mail.',
    art: network([0], [150, 72]) },
  { seconds: 2.5, caption: 'It spreads across a network through security holes in software, or by e-mail.',
    art: network([0, 2], [330, 72]) },
  { seconds: 2.5, caption: 'It spreads across a network through security holes in software, or by e-mail.',
    art: network([0, 1, 2], null) },
  { seconds: 4.5, caption: 'Harm: thousands of copies use up memory and network speed, so computers slow down or stop.',
    art: d.picture([d.meter([60, 80], 0.95, 'Memory'), d.meter([60, 150], 0.9, 'Network'), d.computer([280, 50], 1.1, sick=true)]) },
  { seconds: 5, caption: 'Guard: install security updates, switch on the firewall, and keep antivirus up to date.',
    art: d.picture([d.shield([130, 110], 1.6), d.computer([230, 60], 0.9), d.tick([360, 70]),
                    '<rect x="380" y="110" width="60" height="50" fill="#B45309"/><path d="M380 127 L440 127 M380 143 L440 143 M400 110 L400 127 M420 127 L420 143 M400 143 L400 160" stroke="#FFFFFF" stroke-width="2"/>']) },
])
