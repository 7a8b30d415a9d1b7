local apparatus = import 'apparatus.libsonnet';
local kit = import 'kit/kit.libsonnet';

local tray = -22;  // tray vectors lie below the grid, where they count as outside it
// A unit wider than the grid and its numbers, and off centre to the left, so that "−10" by the y-axis stays on the
// stage at 4:3.
local stageCentre = [-0.5, -3.75];

local freeSelection = { parent: 'Free labels', stats: 'Free stats', controller: 'Free panel' };
local quizSelection = { parent: 'Quiz labels', stats: 'Quiz stats', controller: 'Quiz panel' };

local row(name, caption, unit) = kit.obj(name, children=[
  kit.text('Caption', caption, kit.rect([0, 0], [0, 1], [0, 0.5], [0, 0], [130, 0]), size=kit.theme.type.small,
           wrap=false),
  // Room for the widest reading, "−135.0°".
  kit.text('Value', '', kit.rect([0, 0], [0, 1], [1, 0.5], [198, 0], [80, 0]), style='bold',
           color=kit.theme.subject.physics, align='right', wrap=false),
  kit.text('Unit', unit, kit.rect([0, 0], [0, 1], [0, 0.5], [202, 0], [50, 0]), size=kit.theme.type.small,
           color=kit.theme.muted, wrap=false),
]) + kit.rect(size=[252, 34]);

local stats(name) = kit.obj(name, children=[
  row('Magnitude', 'Magnitude', 'units'),
  row('Angle', 'Angle', ''),
  row('X', 'x-component', ''),
  row('Y', 'y-component', ''),
]) + kit.rect(size=[252, 160]) + kit.with('LayoutGroup', { kind: 'column', spacing: 1 });

// A tray vector's letter stands beside its tail while it lies in the tray (C points left, so its letter is on the
// right).
local trayOffsets = { A: [-1.5, 0.5], B: [-1.5, 0], C: [1.5, 0] };
local trayLetter(l) = kit.with('TrayLetter', { tail: kit.ref('Vector %s/Body/Bar' % l), letter: kit.ref('Tray ' + l) });
local trayLetterText(l) = kit.text('Tray ' + l, l, kit.rect(size=[40, 40]), size=24, style='bold',
                                   color=apparatus.colours[l], align='center', wrap=false)
  + kit.with('kit.WorldPin', { target: kit.ref('Vector ' + l), offset: trayOffsets[l] });

local heading(name, words) = kit.text(name, words, kit.rect(size=[252, 32]), style='bold', wrap=false);
local note(name, words, height=84) = kit.text(name, words, kit.rect(size=[252, height]), size=kit.theme.type.small,
                                             color=kit.theme.muted);

local lab = { namespace: 'vectors' } + kit.lab(
  title='Vector addition: head-to-tail rule',
  hint='Drag vectors onto the grid and join them head to tail',
  help='Drag vectors from the tray onto the grid, drag a head to change a vector, and join them head to tail. ' +
       "Lay R from the first tail to the last head: it lights up when it is right, and a tap on a letter shows " +
       "that vector's numbers. In the quiz, join the vectors, then drag R out of the ring on the first tail.",
  stageSize=[48, 39],
  stage=[
    apparatus.gridLines,
    kit.obj('Free', children=[
      kit.obj('Origin'),
      apparatus.vector('Vector A', 'Vector A', 'A', 'Simple', [-20, tray], [4, 3]) + trayLetter('A'),
      apparatus.vector('Vector B', 'Vector B', 'B', 'Simple', [-12, tray + 2], [5, -2]) + trayLetter('B'),
      apparatus.vector('Vector C', 'Vector C', 'C', 'Simple', [2, tray], [-3, 3]) + trayLetter('C'),
      // Low on the left, where the sum of the tray's vectors keeps its head well inside the grid.
      apparatus.vector('Resultant', 'Resultant', 'R', 'Resultant', [-19, -9], [0, 0], shown=false, labelSide=-1)
      + kit.with('ResultantController', {
        A: kit.ref('Vector A'),
        B: kit.ref('Vector B'),
        C: kit.ref('Vector C'),
        renderers: [kit.ref('Resultant/Head/Tip'), kit.ref('Resultant/Body/Bar')],
      }),
    ]),
    kit.obj('Quiz', active=false, children=[
      kit.obj('Origin'),
      apparatus.vector('Quiz A', 'Quiz A', 'A', 'QuizSimple', [-10, 5], [6, 4], quiz=true),
      apparatus.vector('Quiz B', 'Quiz B', 'B', 'QuizSimple', [5, 5], [5, -6], quiz=true),
      apparatus.vector('Quiz C', 'Quiz C', 'C', 'QuizSimple', [5, -8], [-7, 4], quiz=true),
      apparatus.vector('Quiz R', 'Quiz R', 'R', 'QuizResultant', [0, 0], [0, 0], quiz=true, grabbable=false,
                       shown=false, labelSide=-1),
    ]),
    kit.obj('Pointer') + kit.with('TouchController'),
    kit.obj('Rule') + kit.with('RuleController', {
      vec1: kit.ref('Vector A'),
      vec2: kit.ref('Vector B'),
      vec3: kit.ref('Vector C'),
      vecR: kit.ref('Resultant'),
      Hint: kit.ref('Top bar/Hint'),
      Success: kit.ref('Free labels/Success'),
    }),
    kit.obj('Quiz rule', active=false, children=[
      kit.obj('Simple sound') + kit.with('AudioSource', { clip: 'sound:pop' }),
      kit.obj('Congrats sound') + kit.with('AudioSource', { clip: 'sound:win' }),
    ]) + kit.with('QuizGenerator', {
      options: kit.ref('Vectors'),
      QRC: kit.ref('Quiz rule'),
      Arrow1: kit.ref('Quiz A'),
      Arrow2: kit.ref('Quiz B'),
      Arrow3: kit.ref('Quiz C'),
      ArrowR: kit.ref('Quiz R'),
    }) + kit.with('QuizRuleController', {
      vec1: kit.ref('Quiz A'),
      vec2: kit.ref('Quiz B'),
      vec3: kit.ref('Quiz C'),
      vecR: kit.ref('Quiz R'),
      text: kit.ref('Prompt'),
      CongratPanel: kit.ref('Congratulations'),
      SimulationPanel: kit.ref('Quiz panel'),
      simpleSound: kit.ref('Simple sound'),
      congratsSound: kit.ref('Congrats sound'),
    }) + kit.with('DrawResultantController', {
      QG: kit.ref('Quiz rule'),
      QRC: kit.ref('Quiz rule'),
      Resultant: kit.ref('Quiz R'),
      Arrow: [kit.ref('Quiz R/Head/Tip'), kit.ref('Quiz R/Body/Bar')],
      ResultantVector: kit.ref('Quiz R'),
    }),
  ],
  labels=apparatus.numbers,
  controls=[
    kit.obj('Free panel', children=[
      heading('Heading', 'Selected vector'),
      note('None selected', "Tap a vector's letter on the grid to read its numbers."),
      stats('Free stats'),
    ]) + kit.rect(size=[252, 200]) + kit.with('LayoutGroup', { kind: 'column', spacing: 1 })
    + kit.with('SelectedVectorController', {
      NoVectorSelectedDisplay: kit.ref('Free panel/None selected'),
      Stats: [kit.ref('Free stats')],
    }),
    kit.obj('Quiz panel', active=false, children=[
      kit.text('Prompt', 'Join these vectors head to tail', kit.rect(size=[252, 56]),
               size=kit.theme.type.small, style='bold', color=kit.theme.subject.physics),
      kit.obj('Vectors', children=[
        kit.text('Text', 'Two vectors', kit.rect([0, 0], [1, 1], [0, 0.5], [16, 0], [-56, 0]), wrap=false),
        kit.picture('Arrow', 'icon:expand-more-rounded', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-12, 0], [28, 28]),
                    color=kit.theme.ink),
      ]) + kit.rect(size=[252, 64]) + kit.with('Image', { color: kit.theme.track, cornerRadius: 16 })
      + kit.with('Dropdown', {
        options: ['Two vectors', 'Three vectors'],
        caption: kit.ref('Vectors/Text'),
        onChange: [kit.call('Quiz rule', 'GenerateQuiz'), kit.call('Quiz rule', 'ResetRule')],
      }),
      kit.button('New vectors', 'New vectors', kit.rect(size=[252, 64]),
                 onClick=[kit.call('Quiz rule', 'GenerateQuiz'), kit.call('Quiz rule', 'ResetRule')],
                 color=kit.theme.subject.physics),
      heading('Heading', 'Selected vector'),
      note('None selected', 'Tap a letter to read it.', 32),
      stats('Quiz stats'),
    ]) + kit.rect(size=[252, 440]) + kit.with('LayoutGroup', { kind: 'column', spacing: 1 })
    + kit.with('QuizSelectedVectorController', {
      NoVectorSelectedDisplay: kit.ref('Quiz panel/None selected'),
      Stats: [kit.ref('Quiz stats')],
    }),
    kit.button('Mode', 'Quiz', kit.rect(size=[252, 64]), onClick=[kit.call('Mode', 'OnTypeSelection')],
               color=kit.theme.subject.physics)
    + kit.with('ButtonController', {
      Quiz: [kit.ref('Quiz'), kit.ref('Quiz rule'), kit.ref('Quiz panel'), kit.ref('Quiz labels')],
      Simulation: [kit.ref('Free'), kit.ref('Rule'), kit.ref('Free panel'), kit.ref('Free labels')],
      ButtonText: kit.ref('Mode/Text'),
      Hint: kit.ref('Top bar/Hint'),
      QG: kit.ref('Quiz rule'),
      QRC: kit.ref('Quiz rule'),
    }),
  ],
);

lab {
  objects: [
    if o.name == 'Main Camera' then o { position: stageCentre + [-10] } else o
    for o in super.objects
  ] + [
    kit.canvas('Vector labels', order=2, reference=kit.theme.narrowest, children=[
      kit.obj('Free labels', children=[
        apparatus.label('Label ' + l, 'Vector ' + l, l, false, freeSelection)
        for l in ['A', 'B', 'C']
      ] + [
        apparatus.label('Label R', 'Resultant', 'R', false, freeSelection),
        kit.text('Tray', 'Tray: drag a vector by its body onto the grid', kit.rect(size=[520, 32]),
                 size=kit.theme.type.small, color='#C9D4EE', align='center', wrap=false)
        + kit.with('kit.WorldPin', { target: kit.ref('Grid'), offset: [-2, -17.1] }),
        // On the stage, beside the tray, while R is laid right.
        kit.obj('Success', active=false, children=[
          kit.badge('Badge', true, kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [16, 0], [168, 32]), word='R is the sum'),
        ]) + kit.rect(size=[200, 48]) + kit.with('Image', { color: kit.theme.card, cornerRadius: 16 })
        + kit.with('kit.WorldPin', { target: kit.ref('Grid'), offset: [13, -21] }),
      ] + [trayLetterText(l) for l in ['A', 'B', 'C']]) + kit.fill(),
      kit.obj('Quiz labels', active=false, children=[
        apparatus.label('Label ' + l, 'Quiz ' + l, l, true, quizSelection)
        for l in ['A', 'B', 'C', 'R']
      ]) + kit.fill(),
    ]),
    kit.canvas('Congratulations', order=3, active=false, reference=kit.theme.narrowest, children=[
      // Over the empty tray, clear of the grid.
      kit.panel('Card', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [-160, 32], [600, 96]), children=[
        kit.badge('Badge', true, kit.rect([0, 1], [0, 1], [0, 1], [24, -14], [220, 32]), word='Well done!'),
        kit.text('Words', 'The resultant runs from the first tail to the last head.',
                 kit.rect([0, 0], [1, 0], [0, 0], [24, 12], [-48, 32]), size=kit.theme.type.small, wrap=false),
      ]),
    ]),
  ],
}
