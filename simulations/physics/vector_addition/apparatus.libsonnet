// The grid, the vector objects and their labels, in world units: one unit a cell.
local kit = import 'kit/kit.libsonnet';

local grid = { left: -21, right: 22, bottom: -14, top: 14 };
local signed(n) = if n < 0 then '−%d' % -n else '%d' % n;

// The axes strongest, every fifth line (where the numbers stand) next, so that a cell can be counted by eye.
local line(name, from, to, weight) = kit.obj(name) + kit.with('LineRenderer', {
  points: [from + [0.2], to + [0.2]],
  width: [0.06, 0.1, 0.14][weight],
  color: ['#C9D4EE8C', '#C9D4EEB3', '#C9D4EEE6'][weight],
  sortingOrder: weight,
});
local weight(n) = if n == 0 then 2 else if n % 5 == 0 then 1 else 0;

local colours = { A: '#F87171', B: '#4ADE80', C: '#60A5FA', R: '#C084FC' };

// A vector: the root at its tail; child 0 the head with its arrowhead; child 1 the body pivot with the bar that the
// pupil grabs and the label anchor on it; quiz vectors add the start marker as child 2.
local vector(path, name, letter, type, tail, v, quiz=false, grabbable=true, shown=true, labelSide=1) =
  local head = if quiz then 'QuizHeadController' else 'HeadController';
  local length = if quiz then 'QuizLengthController' else 'LengthController';
  local tailType = if quiz then 'QuizTailController' else 'TailController';
  kit.obj(name, at=tail, children=[
    kit.obj('Head', at=v, children=[
      kit.obj('Tip', at=[-0.55, 0, 0]) + kit.with('SpriteRenderer', {
        sprite: 'art/arrowhead.svg',
        size: [1.3, 1.1],
        color: colours[letter],
        sortingOrder: 4,
      } + (if shown then {} else { enabled: false })),
    ]) + kit.with('BoxCollider', { size: [1.4, 1.4, 1] } + (if quiz then { enabled: false } else {}))
    + kit.with(head, { restorationController: kit.ref(path), tailController: kit.ref(path + '/Body/Bar') }),
    kit.obj('Body', children=[
      kit.obj('Bar', children=[
        // Far enough from the body that the letter's touch area leaves the body free to grab; the letter's colour is
        // its vector's.
        kit.obj('Anchor', at=[0.5, 2.6 * labelSide, 0]),
      ]) + kit.with('SpriteRenderer', {
        sprite: 'art/shaft.svg',
        size: [1, 0.5],
        pivot: [0, 0.5],
        color: colours[letter],
        sortingOrder: 3,
      } + (if shown then {} else { enabled: false }))
      + (if grabbable then kit.with('BoxCollider', { size: [1, 1.0, 1], center: [0.5, 0, 0] }) else {})
      + kit.with(tailType, {
        restorationController: kit.ref(path),
        Vector: kit.ref(path),
        Head: kit.ref(path + '/Head'),
      }),
    ]) + kit.with(length, { Head: kit.ref(path + '/Head') }),
  ] + (if quiz && type == 'QuizSimple' then [
         kit.obj('Start', at=[0, 0, -0.5], active=false) + kit.with('SpriteRenderer', {
           sprite: 'art/start_marker.svg',
           size: [1.6, 1.6],
           sortingOrder: 6,
         }) + kit.with('BoxCollider', { size: [2.2, 2.2, 1] }),
       ] else []))
  + kit.with('RestorationController', { Type: type });

// A vector's letter on the grid: tapping it shows the vector's numbers.
local label(name, vectorPath, letter, quiz, selection) =
  local me = selection.parent + '/' + name;
  kit.obj(name, children=[
    kit.obj('Chip', children=[
      kit.text('Letter', letter, kit.fill(), size=24, style='bold', color='#1B2540', align='center', wrap=false),
    ]) + kit.fill()
    + kit.with('Image', { color: colours[letter], cornerRadius: 20 })
    + kit.with('Button', { onClick: [kit.call(me, 'OnTap')], hitPadding: [12, 12] }),
  ]) + kit.rect(size=[40, 40])
  + kit.with('kit.FollowWorld', { target: kit.ref(vectorPath + '/Body/Bar/Anchor'), frontWhenMoving: false })
  + kit.with(if quiz then 'QuizTextController' else 'TextController', {
    tailController: kit.ref(vectorPath + '/Body/Bar'),
    MagnitudeText: kit.ref(selection.stats + '/Magnitude/Value'),
    AngleText: kit.ref(selection.stats + '/Angle/Value'),
    XText: kit.ref(selection.stats + '/X/Value'),
    YText: kit.ref(selection.stats + '/Y/Value'),
    selection: kit.ref(selection.controller),
  });

{
  grid: grid,
  colours: colours,
  gridLines: kit.obj('Grid', children=[
    line('x = %d' % x, [x, grid.bottom], [x, grid.top], weight(x))
    for x in std.range(grid.left, grid.right)
  ] + [
    line('y = %d' % y, [grid.left, y], [grid.right, y], weight(y))
    for y in std.range(grid.bottom, grid.top)
  ]),
  // Numbers along the bottom and left edges of the grid, negative ones with a minus sign.
  numbers: [
    { text: signed(x), target: 'Grid', offset: [x, grid.bottom - 0.9], width: 48, color: '#9FB0D6' }
    for x in std.range(-20, 20)
    if x % 5 == 0
  ] + [
    { text: signed(y), target: 'Grid', offset: [grid.left - 1.2, y], width: 48, color: '#9FB0D6' }
    for y in std.range(-10, 10)
    if y % 5 == 0
  ],
  vector: vector,
  label: label,
}
