// The heart: guess the word. Ten words about the heart, each with a clue and its part marked on a diagram of the
// heart. The pupil taps letters to uncover a word; a wrong letter costs one of the word's seven stars and adds a part
// to the figure. All ten in 160 seconds; the stars left on each word are its score.
local kit = import 'kit/kit.libsonnet';
local words = import 'words.libsonnet';
local theme = kit.theme;

local accent = theme.subject.biology;
local call(method, arg=null) = kit.call('Game', method, arg);
local letters = std.map(std.char, std.range(std.codepoint('A'), std.codepoint('Z')));

// Laid out for the narrowest screen (960 × 720, the top bar taking the top 88): the diagram at the left, the word at
// the right, the letters in two rows under both.
local cardY = 56, cardHeight = 388;
local heartCard = [-236, cardY], heartSize = [436, cardHeight];
local wordCard = [234, cardY], wordSize = [452, cardHeight];

// ---- the diagram ----

local diagram = kit.panel('Heart card', kit.rect(pos=heartCard, size=heartSize), children=[
  kit.picture('Heart', 'art/heart.svg', kit.rect(size=[372, 372])),
  // All sound on or off, in the card's corner clear of the heart.
  kit.iconButton('Music', 'icon:music-note-rounded', kit.rect([0, 1], [0, 1], [0, 1], [12, -12], [56, 56]),
                 onClick=[call('Music_Toggle')], tint=accent, fill=theme.track),
  kit.obj('Marks', children=[
    kit.picture('Mark ' + w.mark, 'art/mark_%s.svg' % w.mark, kit.fill()) + { active: false }
    for w in words
  ]) + kit.rect(size=[372, 372]),
]);

// ---- the word ----

local slotSize = [34, 50], slotStep = 38;
local slots(word) = kit.obj('Slots', children=[
  local n = std.length(word);
  kit.panel('Slot %d' % (i + 1), kit.rect(pos=[(i - (n - 1) / 2) * slotStep, 0], size=slotSize), color=theme.track,
            radius=8, blocks=false, children=[
    kit.text('Letter', word[i], kit.fill(), size=30, style='bold', color=theme.ink, align='center', wrap=false)
    + { active: false },
  ])
  for i in std.range(0, std.length(word) - 1)
]) + kit.rect(pos=[0, -10], size=[slotStep * 11, slotSize[1]]);

local figure = kit.obj('Figure', children=[
  kit.picture('Stand', 'art/figure_stand.svg', kit.fill()),
] + [
  kit.picture('Part %d' % i, 'art/figure_%d.svg' % i, kit.fill()) + { active: false }
  for i in std.range(1, 7)
]) + kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 10], [136, 136]);

local wordPanel = kit.panel('Word card', kit.rect(pos=wordCard, size=wordSize), children=[
  kit.text('Number', 'Word 1 of 10', kit.rect([0, 1], [0, 1], [0, 1], [20, -16], [200, 32]), size=theme.type.small,
           style='bold', color=accent, wrap=false),
  kit.stars('Word stars', kit.rect([1, 1], [1, 1], [1, 1], [-16, -16], [7 * 30, 30]), count=7, lit=7, size=26,
            arched=false),
  kit.obj('Words', children=[
    kit.obj('Word %d' % (k + 1), active=false, children=[
      kit.text('Clue', words[k].clue, kit.rect([0, 1], [1, 1], [0.5, 1], [0, -56], [-40, 100])),
      slots(words[k].word),
    ]) + kit.fill()
    for k in std.range(0, std.length(words) - 1)
  ]) + kit.fill(),
  kit.iconButton('Previous word', 'icon:chevron-left-rounded', kit.rect([0, 0], [0, 0], [0, 0], [16, 16], [56, 56]),
                 onClick=[call('LeftRightArrow', false)], tint=accent, fill=theme.track),
  kit.iconButton('Next word', 'icon:chevron-right-rounded', kit.rect([1, 0], [1, 0], [1, 0], [-16, 16], [56, 56]),
                 onClick=[call('LeftRightArrow', true)], tint=accent, fill=theme.track),
  figure,
]);

// The points a finished word adds, rising beside the figure and under the slots.
local scoreUp = kit.text('Score up', '+7', kit.rect(pos=[wordCard[0] - 114, cardY - 140], size=[120, 56]), size=44,
                         style='bold', color=accent, align='center', wrap=false)
                + { active: false } + kit.with('EnableDisableElement', { isScaleUp: true, isScaleOnly: true });

// ---- the letters ----

local tileSize = 60, tileStep = 68, perRow = 13;
local tileAt(i) = [(i % perRow - (perRow - 1) / 2) * tileStep, -204 - tileStep * std.floor(i / perRow)];
local tile(i) = kit.obj(letters[i], children=[
  kit.text('Letter', letters[i], kit.fill(), size=28, style='bold', color=theme.ink, align='center', wrap=false),
]) + kit.rect(pos=tileAt(i), size=[tileSize, tileSize])
  + kit.with('Image', { color: theme.card, cornerRadius: 14 })
  + kit.with('Button', { onClick: [call('OptionClick', letters[i])], dense: true });  // a keyboard's keys
// A tick or a cross where a tile was, for a moment.
local mark(name, right) = kit.panel(name, kit.rect(pos=[0, 0], size=[48, 48]),
                                    color=if right then theme.right else theme.wrong, radius=24, blocks=false,
                                    children=[
  kit.picture('Icon', if right then 'icon:check-rounded' else 'icon:close-rounded', kit.rect(size=[34, 34])),
]) + { active: false } + kit.with('EnableDisableElement', { isScaleUp: false });
local tiles = kit.obj('Tiles', children=[tile(i) for i in std.range(0, 25)] + [
  mark('Tick', true),
  mark('Cross', false),
]) + kit.fill();

// ---- the dialogs ----

local start = kit.dialog('Start', 'Name the parts of the heart', size=[640, 420], active=true, children=[
  kit.text('Intro', 'Read each clue and look at the part marked on the heart. Tap letters to spell its name. '
                    + 'Each wrong letter costs one of the word’s seven stars.',
           kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -92], [560, 120]), align='center'),
  kit.text('Rule', 'Ten words in 160 seconds: the stars left are your points.', kit.rect(pos=[0, -30], size=[560, 32]),
           size=theme.type.small, style='bold', color=theme.muted, align='center', wrap=false),
  kit.button('Play', 'Play', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 36], [220, 64]), onClick=[call('PlayGame')],
             color=accent),
]);

local endMark(name, right) = kit.panel(name, kit.rect([0, 1], [0, 1], [0, 1], [24, -24], [56, 56]),
                                       color=if right then theme.right else theme.wrong, radius=28, blocks=false,
                                       children=[
  kit.picture('Icon', if right then 'icon:check-rounded' else 'icon:close-rounded', kit.rect(size=[40, 40])),
]) + { active: false };
local at(top, size) = kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -top], size);
local result = kit.result('Result', 'All ten words done!', shows='score', stars=0, size=[620, 440], accent=accent,
                          tint='#DCFCE7', children=[
  endMark('End tick', true),
  endMark('End cross', false),
  // The score chip stands under the heading.
  kit.text('Out of', 'points out of 70', at(152, [400, 32]), size=theme.type.small, color=theme.muted, align='center',
           wrap=false),
  kit.text('Message', '', at(196, [540, 72]), align='center'),
  kit.text('Time caption', 'Time left', kit.rect([0.5, 1], [0.5, 1], [1, 1], [-8, -284], [200, 36]),
           color=theme.muted, align='right', wrap=false),
  kit.text('Time left', '00:00', kit.rect([0.5, 1], [0.5, 1], [0, 1], [8, -284], [200, 36]), style='bold',
           wrap=false),
]);

kit.game(
  accent=accent,
  title='The heart: guess the word',
  hint='Spell the part marked on the heart',
  help='Read the clue and look at the part marked on the heart, then tap letters to spell its name. A wrong letter '
       + 'costs one of the word’s seven stars and adds to the figure; the seventh ends the game. Find all ten words '
       + 'in 160 seconds.',
  background='#EEF6F0',
  chips=[
    kit.chip('Clock', 'icon:timer-outline-rounded', '02:40'),
    kit.chip('Score', 'icon:star-rounded', '0', width=112),
  ],
  pieces=[
    kit.canvas('Board', order=1, reference=theme.narrowest, children=[diagram, wordPanel, tiles, scoreUp]),
  ],
  dialogs=[start, result],
  world=[
    kit.obj('Sounds', children=[
      kit.obj('Music') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, playOnEnable: true,
                                                   volume: 0.5 }),
      kit.obj('Right') + kit.with('AudioSource', { clip: 'sound:correct' }),
      kit.obj('Wrong') + kit.with('AudioSource', { clip: 'sound:wrong' }),
      // The end switches all sound off, as the music stops; its own sound plays through that pause.
      kit.obj('Success') + kit.with('AudioSource', { clip: 'sound:win', ignorePause: true }),
      kit.obj('Failure') + kit.with('AudioSource', { clip: 'sound:lose', ignorePause: true }),
    ]),
    kit.obj('Game') + kit.with('kit.GameRound', {
      countdown: 160,
      countdownRoundsDown: true,
      clockAtStart: false,
      clockText: kit.ref('Top bar/Buttons/Clock/Value'),
      scoreText: kit.ref('Top bar/Buttons/Score/Value'),
      timeUp: [call('OnTimeUp')],
    } + kit.resultFields('Result', shows='score')) + kit.with('UIManager', {
      round: kit.ref('Game'),
      start: kit.ref('Start'),
      question: [kit.ref('Word card/Words/Word %d' % (k + 1)) for k in std.range(0, std.length(words) - 1)],
      marks: [kit.ref('Heart card/Marks/Mark ' + w.mark) for w in words],
      abc: kit.ref('Board/Tiles'),
      hangMan: kit.ref('Word card/Figure'),
      wordStars: kit.ref('Word card/Word stars'),
      q_Number: kit.ref('Word card/Number'),
      tick: kit.ref('Board/Tiles/Tick'),
      cross: kit.ref('Board/Tiles/Cross'),
      scoreUp: kit.ref('Board/Score up'),
      scoreUpText: kit.ref('Board/Score up'),
      rightClick: kit.ref('Sounds/Right'),
      wrongClick: kit.ref('Sounds/Wrong'),
      successLevel: kit.ref('Sounds/Success'),
      levelFail: kit.ref('Sounds/Failure'),
      endHeading: kit.ref('Result/Card/Heading'),
      endMessage: kit.ref('Result/Card/Message'),
      totalTime: kit.ref('Result/Card/Time left'),
      endTick: kit.ref('Result/Card/End tick'),
      endCross: kit.ref('Result/Card/End cross'),
      musicIcon: kit.ref('Heart card/Music/Icon'),
      musicOnSprite: 'icon:music-note-rounded',
      musicOffSprite: 'icon:music-off-rounded',
    }),
  ],
) + { namespace: 'Heart' }
