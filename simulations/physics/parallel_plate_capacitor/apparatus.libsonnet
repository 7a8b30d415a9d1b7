// The capacitor lab's apparatus in world units: the battery on the left, the two plates in the middle with a
// double-pole switch above and below them, and the bulb on the right. Each blade of the switch turns about its pivot
// to the battery's contact (left), the insulated rest (open) or the bulb's contact (right).
local kit = import 'kit/kit.libsonnet';

local battery = { x: -6.0, half: 0.89 };
local pivot = 2.6;        // the blades' pivots, above and below the plates
local reach = 0.95;       // from a pivot to where a blade meets a contact
local turn = 59;          // degrees from the open position to a contact
local pi = 3.141592653589793;
local contactX = reach * std.sin(turn * pi / 180);
local contactY = pivot + reach * std.cos(turn * pi / 180);
local bulb = { x: 5.5, y: 0.55, holderY: -0.35, left: 4.775, right: 6.225 };
local plate = { size: [4.0, 1.1], narrow: 0.8, wide: 1.8, start: 1.3, scale: 0.8 };
local wireLength = 1.6667;  // a plate wire's length at vertical scale 1: the separation handle moves it 0.6 a unit
local copper = '#D08A4E';
local pool = 325;           // symbols in each grid's pool: 13 rows × 25 columns

// A straight wire that conducts: a line, and a trigger along it with the part's sign and role.
local wire(name, from, to, top, role) =
  local mid = [(from[0] + to[0]) / 2, (from[1] + to[1]) / 2];
  local length = std.sqrt(std.pow(to[0] - from[0], 2) + std.pow(to[1] - from[1], 2));
  local across = std.abs(to[0] - from[0]) > std.abs(to[1] - from[1]);
  kit.obj(name, at=mid, active=role != 'discharging') + kit.with('LineRenderer', {
    points: [from + [0], to + [0]],
    width: 0.09,
    color: copper,
    sortingOrder: 1,
  }) + kit.with('BoxCollider2D', {
    isTrigger: true,
    size: if across then [length, 0.3] else [0.3, length],
  }) + kit.with('Plate', { ITopPlate: top, IHoldCharges: if top then 'Positive' else 'Negative', iDoCharge: role });

local part(top, role) = kit.with('Plate', {
  ITopPlate: top,
  IHoldCharges: if top then 'Positive' else 'Negative',
  iDoCharge: role,
});

local sprite(art, size, order, pivot=null, color=null) = kit.with('SpriteRenderer', {
  sprite: art,
  size: size,
  sortingOrder: order,
} + (if pivot == null then {} else { pivot: pivot }) + (if color == null then {} else { color: color }));

// The grid's corners on a plate's top face, in its own units: the upper corners sit at half the face's slant, as the
// grid doubles it when it lays out its rows.
local corners = kit.obj('Corners', children=[
  kit.obj('BL', at=[-1.76, -0.2]),
  kit.obj('BR', at=[1.30, -0.2]),
  kit.obj('TL', at=[-1.516, 0.36]),
  kit.obj('TR', at=[1.544, 0.36]),
]);

local plateObject(name, y, top) = kit.obj(name, at=[0, y], scale=[plate.scale, plate.scale, 1],
                                          children=[corners] + (if top then [
  kit.obj('Area anchor', at=[2.15, 0.12]),
  kit.obj('Gap anchor', at=[-2.3, 0.12]),
] else [])) + sprite('kit:art/capacitor_plate.svg', plate.size, if top then 5 else 2)
  + kit.with('BoxCollider2D', { isTrigger: true, size: [3.6, 0.9] })
  + part(top, 'charging');

local symbols(name, art, size, order, pivot=null, color=null) = [
  kit.obj('%s %d' % [name, k], active=false) + sprite(art, size, order, pivot, color)
  for k in std.range(1, pool)
];

local grid(name, anchor, art, artNegative, sign, symbolName, size, order, pivot=null, color=null) =
  kit.obj(name, children=symbols(symbolName, art, size, order, pivot, color)) + kit.with('GridController', {
    IHoldCharge: sign,
    _chargesInGrid: [kit.ref('%s/%s %d' % [name, symbolName, k]) for k in std.range(1, pool)],
    _onPositiveInput_Sprite: art,
    _onNegativeInput_Sprite: artNegative,
    _gridAnchorPos: kit.ref(anchor),
    _bottomLeftCorner: kit.ref(anchor + '/Corners/BL'),
    _bottomRightCorner: kit.ref(anchor + '/Corners/BR'),
    _topLeftCorner: kit.ref(anchor + '/Corners/TL'),
    _topRightCorner: kit.ref(anchor + '/Corners/TR'),
  });

local blade(name, y, down) = kit.obj(name, at=[0, y, -0.5], children=[
  kit.obj('Picture', rotation=if down then [0, 0, 180] else null)
  + sprite('kit:art/knife_blade.svg', [0.33, 1.15], 7, pivot=[0.5, 12 / 140]),
]) + kit.with('BoxCollider2D', { isTrigger: true, size: [0.8, 0.8], offset: [0, if down then -0.4 else 0.4] })
  + part(!down, 'charging')
  + kit.with('PlateBatteryJoiner', { connectRotZ: if down then -turn else turn,
                                     connectRotZ_Bulb: if down then turn else -turn });

local contact(name, at, top, role, joint=null) = kit.obj(name, at=at + [-0.2], active=role != 'discharging')
  + sprite('kit:art/contact.svg', [0.32, 0.32], 6)
  + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.22 })
  + part(top, role)
  + (if joint == null then {} else kit.with('JointsConnectorSnap', joint));

local rest(name, at, joint=null) = kit.obj(name, at=at + [-0.2])
  + sprite('kit:art/switch_rest.svg', [0.48, 0.48], 6)
  + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.22 })
  + (if joint == null then {} else kit.with('JointsConnectorSnap', joint));

// The switch's contact on the battery side swells three times when the lab opens, so that the pupil sees where
// the switch is thrown.
local beckon = {
  name: 'beckon',
  tracks: [{ property: 'scale', keys: [
    { time: t0 + dt, value: [if dt == 0.3 then 1.6 else 1], ease: 'inOutSine' }
    for t0 in [0.8, 2.0, 3.2]
    for dt in [0, 0.3, 0.6]
  ] }],
};

local arrow(name, at, pointsBack) = kit.obj(name, at=at, rotation=if pointsBack then [0, 0, 180] else null)
  + sprite('art/current_arrow.svg', [1.0, 0.5], 8, color='#FFFFFF00');

{
  battery: [
    kit.obj('Battery', at=[battery.x, 0]) + sprite('kit:art/battery_upright.svg', [0.8, 1.78], 3)
    + kit.with('BatteryItem', {
      _battery_Slider: kit.ref('Battery voltage'),
      _batteryBg_Image: kit.ref('Battery'),
      positiveSprite: 'kit:art/battery_upright.svg',
      negativeSprite: 'kit:art/battery_upright_reversed.svg',
    }),
    kit.obj('Battery top', at=[battery.x, battery.half - 0.08])
    + kit.with('BoxCollider2D', { isTrigger: true, size: [0.5, 0.3] }) + part(true, 'alwaysCharging'),
    kit.obj('Battery bottom', at=[battery.x, -battery.half + 0.08])
    + kit.with('BoxCollider2D', { isTrigger: true, size: [0.7, 0.3] }) + part(false, 'alwaysCharging'),
    wire('Battery wire 1', [battery.x, battery.half], [battery.x, contactY], true, 'alwaysCharging'),
    wire('Battery wire 2', [battery.x, contactY], [-contactX - 0.1, contactY], true, 'alwaysCharging'),
    wire('Battery wire 3', [battery.x, -battery.half], [battery.x, -contactY], false, 'alwaysCharging'),
    wire('Battery wire 4', [battery.x, -contactY], [-contactX - 0.1, -contactY], false, 'alwaysCharging'),
    contact('Battery contact top', [-contactX, contactY], true, 'alwaysCharging',
            { isConnector: true, isBulb: false })
    + kit.with('Animator', { state: 'beckon', clips: [beckon] }),
    contact('Battery contact bottom', [-contactX, -contactY], false, 'alwaysCharging'),
  ],

  plates: [
    plateObject('Top plate', plate.start, true),
    plateObject('Bottom plate', -plate.start, false),
    kit.obj('Top plate wire', at=[0, pivot]) + sprite('kit:art/wire_strip.svg', [0.1, wireLength], 4, pivot=[0.5, 0])
    + kit.with('BoxCollider2D', { isTrigger: true, size: [0.3, wireLength * 0.9], offset: [0, wireLength / 2] })
    + part(true, 'charging') + { scale: [1, -(pivot - plate.start) / wireLength, 1] },
    kit.obj('Bottom plate wire', at=[0, -pivot]) + sprite('kit:art/wire_strip.svg', [0.1, wireLength], 1, pivot=[0.5, 0])
    + kit.with('BoxCollider2D', { isTrigger: true, size: [0.3, wireLength * 0.9], offset: [0, wireLength / 2] })
    + part(false, 'charging') + { scale: [1, (pivot - plate.start) / wireLength, 1] },
    blade('Top blade', pivot, false)
    + kit.with('RotateItem', {
      leftJoiner: kit.ref('Battery contact top'),
      midJoiner: kit.ref('Rest top'),
      RightJoiner: kit.ref('Bulb contact top'),
    }),
    blade('Bottom blade', -pivot, true),
    rest('Rest top', [0, pivot + reach], { isConnector: false, isBulb: false }),
    rest('Rest bottom', [0, -pivot - reach]),
  ],

  handles: [
    kit.obj('Area handle', at=[0, 0, -1]) + sprite('art/handle_area.svg', [0.8, 0.8], 12)
    + kit.with('BoxCollider2D', { size: [1.2, 1.2] })
    + kit.with('AreaSliderItem', {
      scaleSpeed: 0.25,
      _areaAnchorPos: kit.ref('Top plate/Area anchor'),
      TopPlate: kit.ref('Top plate'),
      BottomPlate: kit.ref('Bottom plate'),
      _areaText: kit.ref('Labels/Area value'),
    }),
    kit.obj('Gap handle', at=[0, 0, -1]) + sprite('art/handle_gap.svg', [0.8, 0.8], 12)
    + kit.with('BoxCollider2D', { size: [1.2, 1.2] })
    + kit.with('SeprationSliderItem', {
      scaleSpeed: 0.4,
      _areaAnchorPos: kit.ref('Top plate/Gap anchor'),
      TopPlate: kit.ref('Top plate'),
      BottomPlate: kit.ref('Bottom plate'),
      WireToUpperJoint: kit.ref('Top plate wire'),
      WireToLowerJoint: kit.ref('Bottom plate wire'),
      ElectroFieldsParent: kit.ref('Field lines'),
      minYpos_TopPlate: plate.narrow,
      maxYpos_TopPlate: plate.wide,
      minYpos_BottomPlate: -plate.narrow,
      maxYpos_BottomPlate: -plate.wide,
      // The top wire hangs down from its pivot (a negative scale), the bottom one stands up from its own.
      minYscale_TopWire: -(pivot - plate.narrow) / wireLength,
      maxYscale_TopWire: -(pivot - plate.wide) / wireLength,
      minYscale_BottomWire: (pivot - plate.wide) / wireLength,
      maxYscale_BottomWire: (pivot - plate.narrow) / wireLength,
      minYscale_Electricfield: 2 * plate.narrow / 1.8,
      maxYscale_Electricfield: 2 * plate.wide / 1.8,
      _separationText: kit.ref('Labels/Gap value'),
    }),
  ],

  grids: [
    grid('Top charges', 'Top plate', 'kit:art/charge_plus.svg', 'kit:art/charge_minus.svg', 'Positive', 'Charge', [0.16, 0.16], 6),
    grid('Bottom charges', 'Bottom plate', 'kit:art/charge_minus.svg', 'kit:art/charge_plus.svg', 'Negative', 'Charge', [0.16, 0.16], 4),
    // Field lines hang from the top plate's charges to the bottom plate, stretched with the gap. They are drawn
    // under the bottom plate, so they end at its face instead of running over its charges, and opaque, so that lines
    // crossing in front of one another look no brighter than the rest.
    grid('Field lines', 'Top plate', 'kit:art/field_arrow_down.svg', 'kit:art/field_arrow_up.svg', 'None', 'Line', [0.07, 1.8], 1,
         pivot=[0.5, 1])
    + { children: [c + { scale: [1, 2 * plate.start / 1.8, 1] } for c in super.children] },
  ],

  bulb: [
    kit.obj('Bulb', at=[bulb.x, bulb.y], active=false, children=[
      kit.obj('Glow', at=[0, 0.2], active=false) + sprite('kit:art/bulb_glow.svg', [2.8, 2.8], 9)
      + kit.with('BulbLight'),
    ]) + sprite('kit:art/bulb.svg', [1.0, 1.5], 3),
    kit.obj('Bulb holder', at=[bulb.x, bulb.holderY], active=false) + sprite('kit:art/bulb_holder.svg', [1.8, 0.56], 4),
    wire('Bulb wire 1', [contactX + 0.1, contactY], [bulb.left, contactY], true, 'discharging'),
    wire('Bulb wire 2', [bulb.left, contactY], [bulb.left, bulb.holderY], true, 'discharging'),
    wire('Bulb wire 3', [contactX + 0.1, -contactY], [bulb.right, -contactY], false, 'discharging'),
    wire('Bulb wire 4', [bulb.right, -contactY], [bulb.right, bulb.holderY], false, 'discharging'),
    contact('Bulb contact top', [contactX, contactY], true, 'discharging', { isConnector: false, isBulb: true }),
    contact('Bulb contact bottom', [contactX, -contactY], false, 'discharging'),
  ],

  arrows: kit.obj('Current arrows', children=[
    arrow('Charging top', [-3.4, contactY + 0.3], false),
    arrow('Charging bottom', [-3.4, -contactY - 0.3], true),
    arrow('Discharge top', [2.9, contactY + 0.3], false),
    arrow('Discharge bottom', [2.9, -contactY - 0.3], true),
  ]) + kit.with('CurrentDirectionItem', {
    arrow1_sprite: kit.ref('Current arrows/Charging top'),
    arrow2_sprite: kit.ref('Current arrows/Charging bottom'),
    arrow1Discharge_sprite: kit.ref('Current arrows/Discharge top'),
    arrow2Discharge_sprite: kit.ref('Current arrows/Discharge bottom'),
  }),

  // The voltmeter waits in its tray; taken out, it and its probes are dragged about the stage.
  meter: [
    kit.obj('Meter tray', at=[-7.05, -3.5], children=[
      kit.obj('Tray meter') + sprite('kit:art/voltmeter.svg', [0.8, 0.71], 3),
    ]) + sprite('kit:art/slot.svg', [1.1, 1.05], 2)
    + kit.with('BoxCollider2D', { size: [1.1, 1.05] })
    + kit.with('VMeterItem', {
      meterGroup: kit.ref('Voltmeter'),
      meter: kit.ref('Voltmeter/Meter'),
      MeterUI_transform: kit.ref('Meter tray/Tray meter'),
      dropRadius: 0.8,
    }),
    kit.obj('Voltmeter', active=false, children=[
      kit.obj('Meter', at=[3.3, -2.0, -2], children=[
        kit.obj('Black socket', at=[-0.44, 0.86]),
        kit.obj('Red socket', at=[0.44, 0.86]),
      ]) + sprite('kit:art/voltmeter.svg', [2.0, 1.89], 14)
      + kit.with('BoxCollider2D', { size: [2.0, 1.89] })
      + kit.with('DragUIItem', { UIType: 'Meter', LeftBottom: kit.ref('Stage card/Low corner'),
                                 RightTop: kit.ref('Stage card/High corner') }),
      kit.obj('Red probe', at=[3.9, -0.55, -2], children=[kit.obj('Top', at=[0, 0.55])])
      + sprite('kit:art/probe_red.svg', [0.3, 1.2], 15)
      + kit.with('BoxCollider2D', { size: [0.5, 1.2] })
      + kit.with('DragUIItem', { UIType: 'Wire', LeftBottom: kit.ref('Stage card/Low corner'),
                                 RightTop: kit.ref('Stage card/High corner') }),
      kit.obj('Black probe', at=[2.7, -0.55, -2], children=[kit.obj('Top', at=[0, 0.55])])
      + sprite('kit:art/probe_black.svg', [0.3, 1.2], 15)
      + kit.with('BoxCollider2D', { size: [0.5, 1.2] })
      + kit.with('DragUIItem', { UIType: 'Wire', LeftBottom: kit.ref('Stage card/Low corner'),
                                 RightTop: kit.ref('Stage card/High corner') }),
      kit.obj('Red tip') + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
      + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.07 })
      + kit.with('FollowPin', { IWire: 'Red', handle: kit.ref('Voltmeter/Red probe'), offset: [0, -0.58, 2] }),
      kit.obj('Black tip') + kit.with('Rigidbody2D', { bodyType: 'kinematic' })
      + kit.with('CircleCollider2D', { isTrigger: true, radius: 0.07 })
      + kit.with('FollowPin', { IWire: 'Black', handle: kit.ref('Voltmeter/Black probe'), offset: [0, -0.58, 2] }),
      kit.obj('Red lead') + kit.with('LineRenderer', { width: 0.05, color: '#DC2626', sortingOrder: 13 }),
      // The black probe's lead is drawn a light grey, so that it shows on the dark stage.
      kit.obj('Black lead') + kit.with('LineRenderer', { width: 0.05, color: '#9CA3AF', sortingOrder: 13 }),
    ]) + kit.with('PinHandlers', {
      RedPin_Object: kit.ref('Voltmeter/Red probe'),
      BlackPin_Object: kit.ref('Voltmeter/Black probe'),
      RedAnchor_Meter: kit.ref('Voltmeter/Meter/Red socket'),
      BlackAnchor_Meter: kit.ref('Voltmeter/Meter/Black socket'),
      RedAnchor_Pin: kit.ref('Voltmeter/Red probe/Top'),
      BlackAnchor_Pin: kit.ref('Voltmeter/Black probe/Top'),
      redLineRenderer: kit.ref('Voltmeter/Red lead'),
      blackLineRenderer: kit.ref('Voltmeter/Black lead'),
    }),
  ],
}
