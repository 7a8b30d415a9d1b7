// The shell's own objects, built under it. Each panel is its own canvas, hidden until the shell shows it. The modal
// ones (failure, loading, progress) dim the scene below; the update notice and the banner sit at the bottom, clear of
// a lesson's top bar.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local card(name, size, children) = kit.panel(name, kit.rect(size=size), children=children);

local secondaryButton(name, text, layout) = kit.button(name, text, layout, color=theme.track, textColor=theme.ink);

{
  objects: [
    // Not a panel: the game-data store, which lives as long as the shell. It reads "GameData" once, replaces a
    // stored text that does not read, and writes the record when the application quits.
    kit.obj('Game data') + kit.with('PersistentDataManager', {}),

    kit.canvas('Update', order=30, active=false, reference=kit.theme.narrowest, children=[
      kit.panel('Card', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 24], [640, 104]), children=[
        kit.text('Title', 'A new version is ready', kit.rect([0, 1], [1, 1], [0, 1], [32, -20], [-280, 34]),
                 style='bold', wrap=false),
        kit.text('Body', 'Update to get the newest lessons.', kit.rect([0, 0], [1, 0], [0, 0], [32, 20], [-280, 28]),
                 size=theme.type.small, color=theme.muted, wrap=false),
        kit.button('Update', 'Update', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-24, 0], [200, 64])),
      ]),
    ]),

    kit.canvas('Notification', order=40, active=false, reference=kit.theme.narrowest, children=[
      kit.obj('Banner', children=[
        kit.panel('Card', kit.fill(16), color=theme.ink, radius=theme.corner, blocks=false, children=[
          kit.text('Text', '', kit.fill(24), color='#FFFFFF', align='center', wrap=true),
        ]),
      ]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, -200], [640, 120]),
    ]),

    kit.canvas('Progress', order=50, modal=true, active=false, reference=kit.theme.narrowest, children=[
      kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
      card('Card', [600, 264], [
        kit.text('Status', 'Loading...', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -32], [-64, 40]),
                 size=theme.type.title, style='bold', align='center', wrap=false),
        // The download's progress, 0 to 100 %, as a fill; it shows and takes no touch.
        kit.panel('Bar', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -100], [520, 16]), color=theme.track, radius=8,
                  blocks=false, children=[
          kit.panel('Fill', kit.fill(), color=theme.subject.computing, radius=8, blocks=false)
          + { components: [c + (if c.type == 'Image' then { kind: 'filled', fillMethod: 'horizontal', fillAmount: 0 }
                                else {})
                           for c in super.components] },
        ]),
        kit.text('Size', '', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -132], [520, 32]), size=theme.type.small,
                 color=theme.muted, align='center', wrap=false),
        secondaryButton('Cancel', 'Cancel', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 28], [200, 64])),
      ]),
    ]),

    kit.canvas('Loading', order=60, modal=true, active=false, reference=kit.theme.narrowest, children=[
      kit.panel('Paper', kit.fill(), color=theme.paper, radius=0),
      card('Card', [360, 160], [
        kit.obj('Dots', children=[
          kit.panel('Dot ' + i, kit.rect(size=[20, 20]), color=theme.subject.computing, radius=10, blocks=false)
          for i in ['1', '2', '3']
        ]) + kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -36], [120, 20])
        + kit.with('LayoutGroup', { kind: 'row', spacing: 2, childAlignment: 'center' }),
        kit.text('Text', 'Loading...', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 32], [-48, 40]), size=theme.type.title,
                 style='bold', align='center', wrap=false),
      ]),
    ]),

    kit.canvas('Failure', order=70, modal=true, active=false, reference=kit.theme.narrowest, children=[
      kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
      card('Card', [640, 320], [
        kit.panel('Mark', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -28], [56, 56]), color=theme.wrong, radius=28,
                  blocks=false, children=[
          kit.text('Text', '!', kit.fill(), size=theme.type.title, style='bold', color='#FFFFFF', align='center',
                   wrap=false),
        ]),
        kit.text('Message', '', kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, 20], [-80, -200]), size=26, style='bold',
                 align='center', wrap=true),
        kit.obj('Buttons', children=[
          secondaryButton('Exit', 'Exit', kit.rect(size=[200, 64])),
          kit.button('Retry', 'Retry', kit.rect(size=[200, 64])),
        ]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 32], [432, 64])
        + kit.with('LayoutGroup', { kind: 'row', spacing: 4, childAlignment: 'center' }),
      ]),
    ]),
  ],
}
