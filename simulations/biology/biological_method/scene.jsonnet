// The biological method as a flow chart: seven numbered places one under another, each beside a line of the malaria
// example. The pupil drags the seven shuffled step cards from the tray onto the chart; every drop is judged at once,
// and each wrong one costs a tenth of the health bar.
local dts = import 'simulations/common/drag_to_slot.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;
// Biology's colour, and its pale form under a quiet button's word.
local accent = theme.subject.biology;
local tint = '#DCFCE7';
local steps = import 'steps.libsonnet';

local n = std.length(steps);
local slotName(i) = 'Step ' + (i + 1);

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the chart at the left, the tray of
// cards in one column at the right.
local cardSize = [240, 64];
local slotSize = [248, 72];
local rowStep = 88;
local rowY(i) = 226 - rowStep * i;
local chartX = -140;
local chartSize = [656, 612];
local chartY = -38;
local chartLeft = chartX - chartSize[0] / 2;
local numberX = chartLeft + 32;
local slotX = chartLeft + 64 + cardSize[0] / 2;
local exampleLeft = slotX + cardSize[0] / 2 + 24;
local trayX = 336;
local traySize = [264, 612];

// The tray, shuffled so that the chart is not given away.
local trayOrder = ['Experiment', 'Hypothesis', 'Reporting', 'Recognising the problem', 'Conclusion', 'Observation',
                   'Deduction'];
local trayAt(name) = [trayX, rowY(std.find(name, trayOrder)[0])];

// ---- the world ----

local world = [
  dts.victoryItem(steps[i].name, trayAt(steps[i].name), cardSize, slotName(i),
                  fields={ dropSound: 'sound:correct', wrong: 'sound:wrong' }, type=dts.victoryItemType)
  for i in std.range(0, n - 1)
] + [
  dts.slot(slotName(i), [slotX, rowY(i)], slotSize)
  for i in std.range(0, n - 1)
] + [
  kit.obj('Board')
  + kit.with('AudioSource', { volume: 0.8 })
  + kit.with(dts.victoryManagerType, {
    destinations: [kit.ref(slotName(i)) for i in std.range(0, n - 1)],
    draggableSprites: [kit.ref(s.name) for s in steps],
    totalRightAnswers: 0,
    // Letting a name go where there is no place is no answer: it goes back unmarked.
    blankDropsReturn: true,
    // The victory's Leave: the manager listens to it and leaves through the shell.
    homeBtn: kit.ref('Victory/Slide/Card/Leave activity'),
    exitPanel: kit.ref('Exit'),
  } + dts.victoryFields(tray='Tray', closeUp=true, gameOver=true) + dts.muteFields()),
  dts.music(),
];

// ---- the board: the chart with its numbers, arrows and example lines, and the tray ----

local row(i) = [
  kit.panel('Number ' + (i + 1), kit.rect(pos=[numberX, rowY(i)], size=[40, 40]), color=theme.subject.biology,
            radius=20, blocks=false, children=[
    kit.text('Digit', std.toString(i + 1), kit.fill(), size=theme.type.small, style='bold', color='#FFFFFF',
             align='center', wrap=false),
  ]),
  kit.text('Example ' + (i + 1), steps[i].example,
           kit.rect([0.5, 0.5], [0.5, 0.5], [0, 0.5], [exampleLeft, rowY(i)],
                    [chartX + chartSize[0] / 2 - exampleLeft - 16, rowStep - 8]),
           size=theme.type.small, color=theme.ink),
] + (if i < n - 1 then [
  // The arrow down to the next step, in the gap between the two places.
  kit.picture('Arrow ' + (i + 1), 'icon:arrow-downward-rounded',
              kit.rect(pos=[slotX, rowY(i) - rowStep / 2], size=[24, 24]), color=theme.subject.biology),
] else []);

local board = [
  kit.panel('Chart', kit.rect(pos=[chartX, chartY], size=chartSize), color=theme.card),
] + std.flattenArrays([row(i) for i in std.range(0, n - 1)]) + [
  dts.slotPlace(slotName(i), cardSize, '#86C59A')
  for i in std.range(0, n - 1)
] + [
  kit.panel('Tray', kit.rect(pos=[trayX, chartY], size=traySize), color='#E3ECE5'),
];

local pieces = [
  kit.canvas('Cards', order=1, children=[
    dts.card(s.name, cardSize, s.name, picture=s.picture, marks=true, pictureSize=40, wrap=true, markLift=12)
    for s in steps
  ]),
];

dts.leaveAsks(dts.game(
  accent=accent,
  title='Biological method',
  hint='Put the steps in order',
  help='Scientists answer a question about living things step by step. Read each line of the malaria example and '
       + 'drag the step it shows to its place. Each wrong drop costs a tenth of your health; finish within 30 '
       + 'seconds for three stars.',
  chips=[kit.chip('Clock', 'icon:timer-outline', '00:01'), dts.healthChip(width=124, segments=10)] + dts.muteButtons(),
  world=world,
  board=board,
  pieces=pieces,
  dialogs=[
    dts.victoryDialog('All seven steps of the method are in order.', [
      { name: 'Leave activity', text: 'Leave', quiet: true, onClick: [] },
      { name: 'Play again', text: 'Play again', onClick: [kit.restart] },
    ], closable=true, accent=accent, tint=tint),
    dts.gameOverDialog('Ten wrong drops have used up your health. Read each line of the example and try again.', [
      { name: 'Leave game', text: 'Leave', quiet: true, onClick: [kit.leave] },
      { name: 'Try again', text: 'Try again', onClick: [kit.restart] },
    ], accent=accent, tint=tint),
    dts.exitDialog(accent=accent, tint=tint),
  ],
  roundFields=dts.healthFields(10),
)) + { namespace: 'BiologicalSystemAndSkeletonSimulation' }
