// Typing numbers: a field that shows a value and takes typing, and a number pad whose keys type into it.
//
//   kit.numberField('Angle field', kit.rect(size=[120, 56]), kind='integer', onEndEdit=[...]),
//   kit.numberPad('Angle pad', kit.rect(size=[252, 216]), fields=['Angle field'], minus=false, point=false),
//
// The pad types into the last of its fields that the pupil tapped. With `whileEditing` it shows only then: a pad
// that opens over the controls card, beside the fields.
local theme = import 'theme.libsonnet';
local ui = import 'ui.libsonnet';

local gap = theme.gap;

// Key rows, top to bottom: the digits as on a telephone's pad, with minus and point beside 0.
local rows(minus, point, done) = [
  ['7', '8', '9', 'Backspace'],
  ['4', '5', '6', if minus then '-' else null],
  ['1', '2', '3', if point then '.' else null],
  [null, '0', null, if done then 'Enter' else null],
];

// The backspace key shows the sign for rubbing out the last digit, not an arrow that reads as "leave".
local shown(k) = if k == 'Backspace' then '⌫' else if k == 'Enter' then 'Done' else if k == '-' then '−' else k;
local keyName(k) = if k == 'Backspace' then 'Back' else if k == 'Enter' then 'Done' else if k == '-' then 'Minus'
else if k == '.' then 'Point' else k;

{
  // A value box that takes typing. kind: 'integer' or 'decimal' (digits, a leading minus, one point).
  numberField(name, layout, text='', kind='decimal', onEndEdit=[], onChange=[], limit=6)::
    ui.obj(name, children=[
      ui.text('Text', text, ui.fill(8), size=theme.type.body, style='bold', color=theme.ink, align='center',
              wrap=false),
    ]) + layout
    + ui.with('Image', { color: theme.track, cornerRadius: 12 })
    + ui.with('InputField', {
      text: text,
      contentType: kind,
      characterLimit: limit,
      screenPad: false,
      hitPadding: [4, 4],
      caption: ui.ref(name + '/Text'),
      onEndEdit: onEndEdit,
      onChange: onChange,
    }),

  // A slider whose value shows in a number field on its right, where it can also be typed. The lesson's code keeps
  // the two in step (the field's onEndEdit, the slider's onChange).
  typedSlider(name, caption, range, value, field, kind='decimal', whole=false, width=252, fieldWidth=96)::
    ui.slider(name, caption, range, value, whole=whole, width=width, valueWidth=fieldWidth)
    + {
      children: [c for c in super.children if c.name != 'Value'] + [
        $.numberField(field, ui.rect([1, 1], [1, 1], [1, 1], [0, 0], [fieldWidth, 44]), kind=kind)
        + { components: [c + (if c.type == 'InputField' then { hitPadding: [4, 10] } else {})
                         for c in super.components] },
      ],
      components: [
        c + (if c.type == 'RectLayout' then { sizeDelta: [width, 84] } else {})
        for c in super.components
        if c.type != 'kit.ValueReadout'
      ],
    },

  // The pad: `fields` are the names of its fields. The keys sit in a 4 × 4 grid filling `layout`; on a `card` of
  // their own they are inset from its edge.
  numberPad(name, layout, fields, minus=true, point=true, done=true, whileEditing=false, card=false)::
    local grid = rows(minus, point, done);
    local inset = if card then 16 else 0;
    ui.obj(name, children=[
      ui.obj('Keys', children=[
        ui.obj(keyName(k), children=[
          ui.text('Text', shown(k), ui.fill(), size=if std.length(k) > 1 then theme.type.small else theme.type.body,
                  style='bold', color=if k == 'Enter' then '#FFFFFF' else theme.ink, align='center', wrap=false),
        ]) + ui.rect([c / 4, 1 - (r + 1) / 4], [(c + 1) / 4, 1 - r / 4], [0.5, 0.5],
                     [inset * (1 - (2 * c + 1) / 4), -inset * (1 - (2 * r + 1) / 4)],
                     [-gap - inset / 2, -gap - inset / 2])
        + ui.with('Image', {
          color: if k == 'Enter' then theme.subject.physics else theme.card,
          cornerRadius: 12,
          outlineWidth: if k == 'Enter' then 0 else 1,
          outlineColor: theme.line,
        })
        + ui.with('kit.NumberPadKey', { pad: ui.ref(name), key: k, dense: true })
        for r in std.range(0, 3)
        for c in std.range(0, 3)
        for k in [grid[r][c]]
        if k != null
      ]) + ui.fill()
      + (if card then ui.with('Image', { color: theme.card, cornerRadius: theme.corner, shadow: true }) else {}),
    ]) + layout + ui.with('kit.NumberPad', {
      fields: [ui.ref(f) for f in fields],
      keys: ui.ref(name + '/Keys'),
      showWhileEditing: whileEditing,
    }),
}
