// The circle, the body and the five arrows. The apparatus tilts about x (`Tilting`) and turns about its axis
// (`Turning`); the body's arm (`Body`) turns with the angle, and the axial arrows stand along the axis, towards the
// viewer in the top view.
local kit = import 'kit/kit.libsonnet';

local colours = {
  line: '#C9D4EE',
  velocity: '#60A5FA',
  omega: '#C084FC',
  tangential: '#FB923C',
  alpha: '#F472B6',
  centripetal: '#4ADE80',
  string: '#D9BC8C',
};

local line(name, points, colour, width=0.04, loop=false, scale=null, order=1) =
  kit.obj(name, scale=scale) + kit.with('LineRenderer', {
    points: points,
    width: width,
    color: colour,
    loop: loop,
    worldSpace: false,
    sortingOrder: order,
  });

local circlePoints = [[std.cos(2 * 3.141592653589793 * i / 96), std.sin(2 * 3.141592653589793 * i / 96)] for i in std.range(0, 95)];

local arrow(name, colour, rotation, at=[0, 0]) = kit.obj(name, at=at, rotation=rotation, children=[
  kit.obj('Bar') + kit.with('SpriteRenderer', {
    sprite: 'kit:art/force_bar.svg',
    size: [1, 0.08],
    pivot: [0, 0.5],
    color: colour,
    sortingOrder: 3,
  }),
  kit.obj('Tip') + kit.with('SpriteRenderer', {
    sprite: 'kit:art/arrow_tip.svg',
    size: [0.32, 0.22],
    pivot: [1, 0.5],
    color: colour,
    sortingOrder: 3,
  }),
]) + kit.with('VectorArrow', { Bar: kit.ref(name + '/Bar'), Tip: kit.ref(name + '/Tip') });

// The circle's turn as the lab opens (degrees): the body starts at the lower right, seen from the top, where its
// arrows run clear of the clock's buttons at the lower left and of the notes at the lower right.
local startTurn = -30;

{
  colours: colours,
  startTurn: startTurn,
  apparatus(at):: kit.obj('Apparatus', at=at, children=[
    kit.obj('Tilting', rotation=[45, 0, 0], children=[
      kit.obj('Turning', rotation=[0, 0, startTurn], children=[
        line('Circle', circlePoints, colours.line, width=0.05, loop=true, scale=[1.85, 1.85, 1]),
        line('Start line', [[0, 0], [1, 0]], '#C9D4EE66', width=0.03, scale=[1.85, 1, 1]),
        line('Arc', [], '#FDE68A', width=0.05, order=2) + kit.with('SignedAngleCalculator', {
          Angle: kit.ref('Arc'),
        }),
        kit.obj('Body', children=[
          // Seen end on from the top, an axial vector is a dot pointing at the viewer or a cross pointing away.
          // Its name stands across the centre from the body, clear of the arrows, which all start at the body.
          kit.obj('Axis disc', active=false, children=[kit.obj('Label point', at=[-0.55, -0.45])])
          + kit.with('SpriteRenderer', {
            sprite: 'art/disc_out.svg',
            size: [0.4, 0.4],
            color: colours.omega,
            sortingOrder: 5,
          }),
          // The string from the tube's mouth to the stone.
          line('Radius line', [[0, 0], [1, 0]], colours.string, width=0.05, scale=[1.85, 1, 1], order=2),
          kit.obj('Rim', at=[1.85, 0], children=[
            arrow('Centripetal', colours.centripetal, [0, 0, 180]),
            arrow('Velocity', colours.velocity, [0, 0, 90]),
            // a_t runs along the tangent as v does, a little outside it, so that neither hides the other.
            arrow('Tangential', colours.tangential, [0, 0, 90], at=[0.3, 0]),
            // Its name stands outside it, clear of the stone and of v whichever way the stone has turned; a_c's
            // stands near the stone too, clear of the names at the hub however long a_c is drawn.
            kit.obj('Tangential name point', at=[0.7, 0]),
            kit.obj('Centripetal name point', at=[-0.6, 0]),
            line('Right angle', [[-0.22, 0], [-0.22, 0.22], [0, 0.22]], colours.line, width=0.025)
            + kit.with('PerpendicularHandler'),
            kit.obj('Ball') + kit.with('SpriteRenderer', { sprite: 'art/stone.svg', size: [0.5, 0.5], sortingOrder: 4 })
            + kit.with('FacingViewer'),
          ]),
        ]),
        // The mouth of the tube the string runs through, at the centre of the circle, lying in its plane: seen
        // from the side it is edge on, so it never reads as the sign of an arrow out of the screen.
        kit.obj('Centre') + kit.with('SpriteRenderer', {
          sprite: 'art/peg.svg',
          size: [0.3, 0.3],
          sortingOrder: 2,
        }),
      ]),
      kit.obj('Axis', rotation=[-90, 0, 0], children=[
        // The hand-held tube hangs down the axis below the circle; seen from the top it is end on, behind its mouth.
        kit.obj('Tube', rotation=[0, 0, -90], children=[
          kit.obj('Bar') + kit.with('SpriteRenderer', {
            sprite: 'art/tube.svg',
            size: [2, 0.26],
            pivot: [0, 0.5],
            sortingOrder: -4,  // below the circle's plane, behind everything on it, even an axial arrow turned down
          }),
          kit.obj('Hand', at=[1.7, 0]) + kit.with('SpriteRenderer', {
            sprite: 'emoji:raised-fist-medium',
            size: [0.62, 0.62],
            sortingOrder: -3,
          }) + kit.with('FacingViewer'),
        ]) + kit.with('VectorArrow', { Bar: kit.ref('Tube/Bar') }),
        arrow('Omega', colours.omega, [0, 0, 90]),
        // α stands beside ω rather than on it, so that neither hides the other whichever is longer.
        arrow('Alpha', colours.alpha, [0, 0, 90], at=[0.2, 0]),
      ]),
    ]),
  ]),
}
