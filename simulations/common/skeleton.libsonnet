// The front-view skeleton that the skeletal-system lessons share: its twelve pieces (kit/art/skeleton, each drawn in
// the skeleton's own units, 460 across and 1030 high, with y down), where each lies, and the 25 bones of the naming
// quiz with the point of each. Left and right are the skeleton's own, as it faces the pupil: its right side stands
// on the pupil's left. The left pieces are the right ones mirrored.
local kit = import 'kit/kit.libsonnet';

local width = 460, height = 1030;

// Each piece: its name, its picture and its box in skeleton units [x, y, w, h]; `mirrored` for the left side.
local piece(name, art, box, mirrored=false) = { name: name, art: 'kit:art/skeleton/' + art + '.svg', box: box,
                                                 mirrored: mirrored };
local mirror(box) = [width - box[0] - box[2], box[1], box[2], box[3]];
local armBox = [84, 194, 150, 374], handBox = [70, 560, 72, 140], legBox = [154, 508, 66, 452],
      footBox = [164, 950, 62, 80];

{
  width:: width,
  height:: height,

  // In drawing order: the shoulders lie behind the ribs, the skull over the neck.
  pieces:: [
    piece('Right arm', 'arm', armBox),
    piece('Left arm', 'arm', mirror(armBox), true),
    piece('Vertebral column', 'vertebral_column', [212, 156, 36, 290]),
    piece('Rib cage', 'rib_cage', [136, 200, 188, 198]),
    piece('Pelvis', 'pelvis', [148, 426, 164, 150]),
    piece('Right leg', 'leg', legBox),
    piece('Left leg', 'leg', mirror(legBox), true),
    piece('Right hand', 'hand', handBox),
    piece('Left hand', 'hand', mirror(handBox), true),
    piece('Right foot', 'foot', footBox),
    piece('Left foot', 'foot', mirror(footBox), true),
    piece('Skull', 'skull', [176, 6, 108, 162]),
  ],

  // The naming quiz's bones in button order, each at a point of its bone in skeleton units. Both phalanges buttons
  // are "Phalanges": the hand's and the foot's. A bone smaller than its button (the coccyx) has the button at `dot`
  // beside it, with a line to the bone.
  bones:: [
    { name: 'Skull', at: [230, 42] },
    { name: 'Clavicle', at: [188, 210] },
    { name: 'Sternum', at: [230, 276] },
    { name: 'Rib', at: [302, 300] },
    { name: 'Pelvis', at: [186, 560] },
    { name: 'Ilium', at: [288, 452] },
    { name: 'Carpals', at: [102, 578] },
    { name: 'Metacarpals', at: [101, 621] },
    { name: 'Phalanges', at: [100, 666] },
    { name: 'Coccyx', at: [230, 512], dot: [204, 508] },  // in the open pelvic inlet beside it
    { name: 'Patella', at: [264, 760] },
    { name: 'Tarsals', at: [197, 964] },
    { name: 'Metatarsals', at: [264, 994] },
    { name: 'Phalanges', at: [196, 1016] },
    { name: 'Mandible', at: [230, 158] },
    { name: 'Scapula', at: [322, 244] },
    { name: 'Humerus', at: [131, 310] },
    { name: 'Vertebral Column', at: [230, 386] },
    { name: 'Ulna', at: [119, 480] },
    { name: 'Radius', at: [362, 480] },
    { name: 'Sacrum', at: [230, 449] },  // on its base, above its foramina, which show under it zoomed in
    { name: 'Pubis', at: [244, 556] },
    { name: 'Femur', at: [178, 640] },
    { name: 'Tibia', at: [260, 866] },
    { name: 'Fibula', at: [184, 866] },
  ],

  // A point of the skeleton in design pixels from the middle of a picture drawn `k` design pixels a unit.
  place(at, k):: [(at[0] - width / 2) * k, (height / 2 - at[1]) * k],

  // The whole skeleton as a canvas picture `k` design pixels a unit, its pieces as children; `tint` colours every
  // piece alike (a silhouette), `extra` lies over them.
  picture(name, layout, k, tint='#FFFFFF', extra=[]):: kit.obj(name, children=[
    local b = p.box;
    kit.obj(p.name, scale=if p.mirrored then [-1, 1, 1] else null)
    + kit.rect(pos=$.place([b[0] + b[2] / 2, b[1] + b[3] / 2], k), size=[b[2] * k, b[3] * k])
    + kit.with('Image', { sprite: p.art, color: tint, blocksPointer: false })
    for p in $.pieces
  ] + extra) + layout,
}
