// The stand, the turning rod with its two apples, and the ω and L arrows, as lit meshes. The apparatus tilts about x
// (`Tilting`) and turns about its axis (`Turning`); inside `Upright` its axis is y, the stand below the hub, and
// the rod lies along z with the apples 6 units out per metre of r. The arrows point down their local y, so a
// positive ω (clockwise seen from above) gives arrows pointing down, as the right-hand rule says.
local kit = import 'kit/kit.libsonnet';

local colours = {
  omega: '#C084FC',
  momentum: '#FB923C',
  steel: '#B8C4DA',
  dark: '#44557A',
  rod: '#D8DEEA',
  apple: '#D8352A',
  stem: '#7A4A22',
  leaf: '#3FA34D',
};

local mesh(name, profile, colour, at=null, rotation=null, scale=null, children=[]) =
  kit.obj(name, at=at, rotation=rotation, scale=scale, children=children)
  + kit.with('MeshRenderer', { color: colour })
  + kit.with('LatheMesh', { profile: profile });

local cylinder(radius, bottom, top) = [[0, bottom], [radius, bottom], [radius, top], [0, top]];

// An apple's outline from the bottom dimple round to the top one, radius 1 at its widest.
local appleProfile = [
  [0, -0.72], [0.18, -0.8], [0.38, -0.84], [0.6, -0.77], [0.8, -0.6], [0.93, -0.34], [0.99, -0.04], [0.98, 0.27],
  [0.9, 0.54], [0.75, 0.75], [0.53, 0.86], [0.31, 0.85], [0.15, 0.76], [0, 0.64],
];
local appleRadius = 1.5;

local apple(name, side) = kit.obj(name, at=[0, 0, 6 * side], children=[
  kit.obj('Apple', children=[
    mesh('Skin', appleProfile, colours.apple, scale=[appleRadius, appleRadius, appleRadius]),
    mesh('Stem', cylinder(0.09, 0.8, 1.75), colours.stem, rotation=[0, 0, 8 * side]),
    kit.obj('Leaf', at=[0.38 * side, 1.5, 0], rotation=[0, 0, -35 * side], scale=[0.5, 0.1, 0.24])
    + kit.with('MeshRenderer', { color: colours.leaf }) + kit.with('SphereMesh'),
  ]),
]);

// An arrow of length 4 at a value of 1: a shaft stretched by its object's y scale and a head that follows the tip.
local arrowUnit = 4;
local arrow(name, colour) = kit.obj(name, rotation=[180, 0, 0], children=[
  mesh('Shaft', cylinder(0.3, 0, arrowUnit), colour, children=[kit.obj('Tip', at=[0, arrowUnit, 0])]),
]);
// The head's base bulges back a little, so that of two heads on one tip the wider one's base is in front.
local head(name, colour) = mesh(name, [[0, -0.15], [0.8, 0], [0, 1.7]], colour);

{
  colours: colours,
  apparatus(at, tilt, turn, scale):: kit.obj('Apparatus', at=at, scale=[scale, scale, scale], children=[
    kit.obj('Tilting', rotation=[tilt, 0, 0], children=[
      kit.obj('Turning', rotation=[0, 0, turn], children=[
        // The pivot is half way up the stand: the side view is centred, and the top view looks down on the hub.
        kit.obj('Upright', at=[0, 0, -6.5], rotation=[-90, 0, 0], children=[
          mesh('Base', [[0, -13.2], [4.2, -13.2], [4.2, -12.7], [3.7, -12.35], [0.9, -12.2], [0.5, -11.7],
                        [0, -11.7]], colours.dark),
          mesh('Pole', cylinder(0.3, -11.8, -0.4), colours.steel),
          kit.obj('Spinner', children=[
            mesh('Hub', cylinder(0.8, -0.55, 0.55), colours.dark),
            mesh('Rod', cylinder(0.18, -13, 13), colours.rod, rotation=[90, 0, 0], children=[
              mesh('Stop 1', cylinder(0.42, -13.3, -12.9), colours.dark),
              mesh('Stop 2', cylinder(0.42, 12.9, 13.3), colours.dark),
            ]),
            apple('Left apple', -1),
            apple('Right apple', 1),
          ]),
          arrow('Omega arrow', colours.omega),
          arrow('Momentum arrow', colours.momentum),
          head('Omega head', colours.omega),
          head('Momentum head', colours.momentum),
        ]),
      ]),
    ]),
  ]),
}
