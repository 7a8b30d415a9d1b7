// The circuit builder's pieces in world units (the stage is 12 × 9): the palette strip on the left, and the hidden
// templates that its buttons copy. Every part has a root with its CircuitItem, a picture that changes with the look,
// and two end points a little nearer the camera than the part, so that a press on an end point finds the end point.
local kit = import 'kit/kit.libsonnet';

// The stage is `stageWidth` wide: at 4:3 the camera shows that much, and wider screens more of the board. The strip
// is wide enough for its longest name, "Resistor", at 4:3; it stands a little in from the shown board's left edge
// (PaletteDock moves it there on every shape), so that its border reads as a tray's.
local stageWidth = 12;
local paletteHalf = 1.2;
local paletteInset = 0.3;
local paletteX = -stageWidth / 2 + paletteInset + paletteHalf;
local paletteEdge = paletteX + paletteHalf;  // the strip's right-hand edge
local endZ = -0.1;
local xyz(p) = if std.length(p) == 2 then p + [0] else p;

// A picture in both looks: its sprite, place and size in each.
// `path` names the picture's object from its part, as references are looked up by name.
local look(path, name, picture, symbol, at=[0, 0], size=[1, 1], symbolAt=null, symbolSize=null, order=3,
          pivot=null) =
  kit.obj(name, at=at) + kit.with('SpriteRenderer', { sprite: picture, size: size, sortingOrder: order }
                                   + (if pivot == null then {} else { pivot: pivot }))
  + kit.with('GraphicsStateHandler', {
    Sprite_Graphics: picture,
    Sprite_VectorType: symbol,
    spriteRenderer: kit.ref(path + '/' + name),
    Position_Graphics: xyz(at),
    Position_VectorType: xyz(if symbolAt == null then at else symbolAt),
    Size_Graphic: size,
    Size_Vector: if symbolSize == null then size else symbolSize,
  });

// An end a finger can take: the ring is drawn large enough to see as a handle, and its reach is a fingertip wide
// where the stage is drawn smallest, at 4:3 (1.2 units, 45 px at 960 × 720).
local endPoint(part, side, x) = kit.obj(side, at=[x, 0, endZ])
  + kit.with('SpriteRenderer', { sprite: 'art/terminal.svg', size: [0.5, 0.5], sortingOrder: 6 })
  + kit.with('CircleCollider2D', { radius: 0.6 })
  + kit.with('AnchorPointsItem', {
    AttachTo_Behaviour: kit.ref(part),
    SiblingAnchor: kit.ref(part + '/' + (if side == 'Left' then 'Right' else 'Left')),
  });

local part(name, kind, half, fields, children, collider) = kit.obj(name, children=children + [
  endPoint(name, 'Left', -half),
  endPoint(name, 'Right', half),
]) + kit.with('CircuitItem', {
  ObjectType: kind,
  _anchorPointLeft: kit.ref(name + '/Left'),
  _anchorPointRight: kit.ref(name + '/Right'),
} + fields) + collider;

local box(size, offset=[0, 0]) = kit.with('BoxCollider2D', { size: size, offset: offset });

{
  paletteEdge: paletteEdge,
  stageSize: [stageWidth, 9],

  templates: kit.obj('Templates', active=false, children=[
    part('Wire part', 'Wire', 1.0, {
      _wirelineRenderer: kit.ref('Wire part'),
      _lineBody: kit.ref('Wire part/Body'),
    }, [
      kit.obj('Body') + box([1.5, 0.4]) + kit.with('WireBody', { wire: kit.ref('Wire part') }),
    ], kit.with('LineRenderer', {
      points: [[1, 0, 0], [-1, 0, 0]],
      width: 0.1,
      color: '#C87533',
      sortingOrder: 2,
    })),
    part('Bulb part', 'Bulb', 0.7, {
      Resistance: 6,
      BulbLight: kit.ref('Bulb part/Glow'),
    }, [
      look('Bulb part', 'Picture', 'art/bulb.svg', 'art/bulb_symbol.svg', at=[0, 0.55], size=[1.4, 1.6], symbolAt=[0, 0],
           symbolSize=[1.4, 0.7]),
      kit.obj('Glow', at=[0, 0.95, -0.05], active=false)
      + kit.with('SpriteRenderer', {
        sprite: 'kit:art/bulb_glow.svg',
        size: [2.8, 2.8],
        color: '#FFFFFF00',
        sortingOrder: 5,
      }) + kit.with('LightItem', { spriteRenderer: kit.ref('Bulb part/Glow') }),
    ], box([1.0, 1.5], [0, 0.5])),
    part('Resistor part', 'Resistor', 0.9, { Resistance: 6 }, [
      look('Resistor part', 'Picture', 'art/resistor.svg', 'art/resistor_symbol.svg', size=[1.8, 0.5]),
    ], box([1.3, 0.5])),
    part('Battery part', 'Battery', 0.9, {
      Voltage: 12,
      _spriteRenderer: kit.ref('Battery part/Picture'),
    }, [
      look('Battery part', 'Picture', 'art/battery.svg', 'art/battery_symbol.svg', size=[1.8, 0.8]),
    ], box([1.3, 0.7])),
    part('Switch part', 'Switch', 0.9, { switchObj: kit.ref('Switch part/Lever') }, [
      look('Switch part', 'Picture', 'art/switch_base.svg', 'art/switch_symbol.svg', size=[1.8, 0.6]),
      look('Switch part', 'Lever', 'art/switch_lever.svg', 'art/switch_lever_symbol.svg', at=[-0.5, 0.15, -0.05], size=[1.1, 0.2],
           symbolAt=[-0.5, 0, -0.05], order=4, pivot=[0.06, 0.5]),
    ], box([1.3, 0.8], [0, 0.1])),
  ]),

  // The palette strip: a button per part, top to bottom. A part dropped back on the strip is deleted: the limit is
  // the marker's x times 0.075, so the marker sits at the strip's edge divided by that.
  palette: [
    kit.obj('Palette limit', at=[paletteEdge / 0.075, 0]),
    kit.obj('Palette strip', at=[paletteX, 0], children=[
      kit.obj('Palette') + kit.with('SpriteRenderer', {
        sprite: 'art/palette.svg',
        size: [2 * paletteHalf, 8.6],
        sortingOrder: 0,
      }),
    ] + self.buttons) + kit.with('PaletteDock', {
      halfWidth: paletteHalf,
      inset: paletteInset,
      limit: kit.ref('Palette limit'),
    }),
  ],
  buttons:: [
    kit.obj(b.name + ' button', at=[0, b.y], children=[
      look(b.name + ' button', 'Icon', b.picture, b.symbol, at=b.iconAt, size=b.size, symbolAt=[0, 0.2], symbolSize=b.symbolSize),
    ]) + box([2.2, 1.3], [0, 0]) + kit.with('Instantiater', {
      TemplateToInstantiate: kit.ref(b.name + ' part'),
      Parent: kit.ref('Parts'),
    })
    for b in [
      { name: 'Wire', y: 3.35, picture: 'art/wire.svg', symbol: 'art/wire_symbol.svg', iconAt: [0, 0.2],
        size: [1.5, 0.5], symbolSize: [1.5, 0.5] },
      { name: 'Bulb', y: 1.65, picture: 'art/bulb.svg', symbol: 'art/bulb_symbol.svg', iconAt: [0, 0.25],
        size: [0.86, 0.99], symbolSize: [1.2, 0.6] },
      { name: 'Resistor', y: 0.0, picture: 'art/resistor.svg', symbol: 'art/resistor_symbol.svg', iconAt: [0, 0.2],
        size: [1.55, 0.43], symbolSize: [1.55, 0.43] },
      { name: 'Battery', y: -1.65, picture: 'art/battery.svg', symbol: 'art/battery_symbol.svg',
        iconAt: [0, 0.2], size: [1.55, 0.68], symbolSize: [1.55, 0.68] },
      { name: 'Switch', y: -3.35, picture: 'art/switch_icon.svg', symbol: 'art/switch_icon_symbol.svg',
        iconAt: [0, 0.25], size: [1.55, 0.68], symbolSize: [1.55, 0.68] },
    ]
  ],

  paletteLabels: [
    { text: name, target: name + ' button', offset: [0, -0.55] }
    for name in ['Wire', 'Bulb', 'Resistor', 'Battery', 'Switch']
  ],

  // The chosen part's frame: a bold amber line, the stage's colour for what the pupil has in hand.
  outline: kit.obj('Outline', active=false) + kit.with('LineRenderer', {
    points: [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]],
    loop: true,
    width: 0.1,
    color: kit.theme.star,
    sortingOrder: 8,
  }),
}
