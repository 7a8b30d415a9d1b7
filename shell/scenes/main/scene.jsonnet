// The catalogue browser: classes, then a class's subjects, then a subject's lessons or 3D models. The lists are
// filled at run time from hidden card templates; the layout follows the screen in landscape and portrait.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local margin = 24;
local header = 104;  // the browser's own bar: name and build type
local panelBar = 80;  // a panel's back button and title

local subjectIcons = {
  physics: 'emoji:atom-symbol',
  chemistry: 'emoji:test-tube',
  biology: 'emoji:dna',
  mathematics: 'emoji:abacus',
  english: 'emoji:open-book',
  urdu: 'emoji:scroll',
  computing: 'emoji:laptop',
  general_knowledge: 'emoji:globe-showing-asia-australia',
};
local subjectNames = {
  physics: 'Physics', chemistry: 'Chemistry', biology: 'Biology', mathematics: 'Mathematics', english: 'English',
  urdu: 'Urdu', computing: 'Computing', general_knowledge: 'General Knowledge',
};

// A panel below the bar: its own title row (with a back button when it has one) and a scrolling grid of cards.
local panel(name, component, title, cell, fields, back=true, extras=[]) =
  local list = name + '/List';
  kit.obj(name, active=false, children=[
    (if back then kit.iconButton('Back', 'icon:arrow-back-rounded',
                                 kit.rect([0, 1], [0, 1], [0, 1], [0, -8], [64, 64])) else kit.obj('No back')),
    kit.text('Title', title, kit.rect([0, 1], [1, 1], [0, 1], [if back then 88 else 0, -18], [-400, 44]),
             size=theme.type.title, style='bold', wrap=false),
    kit.obj('List', children=[
      kit.obj('Cards') + kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0])
      + kit.with('LayoutGroup', { kind: 'grid', cellSize: cell, spacing: 2, childAlignment: 'top',
                                  padding: [0, 8] })
      + kit.with('ContentSizeFit', { horizontal: false, vertical: true }),
    ]) + kit.rect([0, 0], [1, 1], [0.5, 0], [0, 0], [0, -panelBar])
    + kit.with('Image', { color: '#FFFFFF00', blocksPointer: true })
    + kit.with('Mask')
    + kit.with('ScrollView', { content: kit.ref(list + '/Cards'), vertical: true, horizontal: false }),
  ] + extras)
  + kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, -header / 2 + margin / 2], [-2 * margin, -header - margin])
  + kit.with(component, fields);

local at(path) = kit.ref('Browser/Main canvas/' + path);

// Card templates, hidden; the panels copy them.
local classCard = kit.obj('Class card', children=[
  kit.panel('Badge', kit.rect([0, 1], [0, 1], [0, 1], [20, -20], [56, 56]), color=theme.subject.computing, radius=28,
            blocks=false, children=[
    kit.picture('Icon', 'emoji:graduation-cap', kit.rect(size=[36, 36])),
  ]),
  kit.text('Text', '', kit.rect([0, 0], [1, 0], [0, 0], [20, 20], [-40, 40]), size=theme.type.title, style='bold',
           wrap=false),
]) + kit.rect(size=[288, 152]) + kit.with('Image', { color: theme.card, cornerRadius: theme.corner })
  + kit.with('Button', {}) + kit.with('ExploreByZUF.ClassButtonItem');

local subjectCard = kit.obj('Subject card', children=[
  kit.panel('Halo', kit.rect([1, 1], [1, 1], [1, 1], [-16, -16], [72, 72]), color='#FFFFFF33', radius=36,
            blocks=false, children=[
    kit.picture('Icon', 'emoji:books', kit.rect(size=[48, 48])),
  ]),
  kit.text('Text', '', kit.rect([0, 0], [1, 0], [0, 0], [20, 20], [-40, 36]), size=theme.type.body, style='bold',
           color='#FFFFFF', wrap=false),
]) + kit.rect(size=[288, 152]) + kit.with('Image', { color: theme.subject.physics, cornerRadius: theme.corner })
  + kit.with('Button', {}) + kit.with('ExploreByZUF.SubjectButtonItem');

local itemCard = kit.obj('Item card', children=[
  kit.panel('Play', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [56, 56]), color=theme.paper, radius=28,
            blocks=false, children=[
    kit.picture('Icon', 'icon:play-arrow-rounded', kit.rect(size=[32, 32]), color=theme.subject.computing),
  ]),
  kit.text('Text', '', kit.rect([0, 0], [1, 1], [0, 0.5], [88, 0], [-112, -16]), size=theme.type.body,
           style='bold', wrap=true),
  kit.picture('Go', 'icon:chevron-right-rounded', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-16, 0], [32, 32]),
              color=theme.muted),
]) + kit.rect(size=[600, 88]) + kit.with('Image', { color: theme.card, cornerRadius: 16 })
  + kit.with('Button', {}) + kit.with('ExploreByZUF.SimulationButtonItem');

{
  objects: [
    kit.obj('Main Camera', at=[0, 0, -10], tag='MainCamera') + kit.with('Camera', { background: theme.paper }),
    // The build's own limit, when it sets one, replaces this.
    kit.obj('Shell') + kit.with('FileManager', { totalCacheSizeLimitInMbs: 1024 }),
    kit.obj('Browser', children=[
      kit.obj('Controllers')
      + kit.with('ExploreByZUF.ServerController', { apiUrl: 'explore-by-zuf/api/catalog.json' })
      + kit.with('ExploreByZUF.UIHandler', {
        classPanel: kit.ref('Browser/Main canvas/Classes'),
        subjectPanel: kit.ref('Browser/Main canvas/Subjects'),
        simulationPanel: kit.ref('Browser/Main canvas/Items'),
        mainCanvas: kit.ref('Browser/Main canvas'),
      }),
      kit.canvas('Main canvas', active=false, reference=kit.theme.narrowest, children=[
        kit.panel('Paper', kit.fill(), color=theme.paper, radius=0, blocks=false),
        kit.obj('Bar', children=[
          kit.panel('Logo', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [0, 0], [64, 64]), color=theme.subject.computing,
                    radius=20, blocks=false, children=[
            kit.picture('Icon', 'emoji:books', kit.rect(size=[40, 40])),
          ]),
          kit.text('Name', 'Explore', kit.rect([0, 1], [1, 1], [0, 1], [84, -4], [-300, 40]),
                   size=theme.type.title, style='bold', wrap=false),
          kit.text('Hint', 'Choose a class to begin', kit.rect([0, 0], [1, 0], [0, 0], [84, 6], [-300, 28]),
                   size=theme.type.small, color=theme.muted, wrap=false),
          kit.panel('Build', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [0, 0], [168, 64]), radius=16, blocks=false,
                    children=[
            kit.text('Text', '', kit.fill(8), size=theme.type.small, style='bold', color=theme.muted,
                     align='center'),
          ]),
        ]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, -16], [-2 * margin, header - 24]),
        panel('Classes', 'ExploreByZUF.ClassPanel', 'Classes', [288, 152], {
          containerClass: at('Classes/List/Cards'),
          btnClass: at('Templates/Class card'),
          txtBuildFor: at('Bar/Build/Text'),
        }, back=false),
        panel('Subjects', 'ExploreByZUF.SubjectPanel', '', [288, 152], {
          containerSubject: at('Subjects/List/Cards'),
          btnSubject: at('Templates/Subject card'),
          btnBack: at('Subjects/Back'),
          txtTitle: at('Subjects/Title'),
          looks: [
            { subjectName: subjectNames[id], color: theme.subject[id], icon: subjectIcons[id] }
            for id in std.objectFields(subjectNames)
          ],
        }),
        panel('Items', 'ExploreByZUF.TypePanel', '', [600, 88], {
          containerSimulation: at('Items/List/Cards'),
          btnSimulation: at('Templates/Item card'),
          btnBack: at('Items/Back'),
          tglType: at('Items/Type/3D models'),
          txtTitle: at('Items/Title'),
          emptyNote: at('Items/Empty'),
        }, extras=[
          kit.obj('Type', children=[
            kit.toggle('3D models', '3D models', accent=theme.subject.computing, width=200)
            + { components: [c + (if c.type == 'Toggle' then { hitPadding: [0, 10] } else {})
                             for c in super.components] },
          ]) + kit.rect([1, 1], [1, 1], [1, 1], [0, -18], [200, 44]),
          kit.text('Empty', 'Nothing here yet', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -panelBar - 40], [0, 40]),
                   color=theme.muted, align='center', wrap=false) + { active: false },
        ]),
        kit.obj('Templates', active=false, children=[classCard, subjectCard, itemCard]),
      ]),
    ]),
  ],
}
