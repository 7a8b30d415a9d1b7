// The English crossword: ten vocabulary words in a 10 × 10 grid. The word list and where each word lies are in
// data/crossword.json; the square marked 1 starts both 1 Across and 1 Down.
local crossword = import 'simulations/common/crossword.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local letters = std.stringChars('ABCDEFGHIJKLMNOPQRSTUVWXYZ');

crossword.scene({
  title: 'English crossword',
  hint: 'Tap a square, then type the word',
  help: 'Pick a word by tapping one of its squares or by stepping through the clues with the arrows. Type its '
        + 'letters on the keyboard: the next square is chosen for you. Check tests the word you have just typed, or '
        + 'the one you tapped. Submit marks the whole grid: one star for 1 to 4 words right, two for 5 to 7 and three '
        + 'for 8 or more.',
  variant: 'english',
  urdu: false,
  accent: theme.subject.english,
  background: '#FFF7ED',
  data: 'data/crossword.json',
  // By the number shown in each word's first square.
  clues: [
    '1 Across · Eager to know or learn something (7)',
    '1 Down · Careful to avoid danger or mistakes (8)',
    '2 Down · A person who competes with another for the same prize (5)',
    '3 Down · Crying, or about to cry (7)',
    '4 Across · A long journey by sea or through space (6)',
    '5 Down · Calm and peaceful, free from noise and worry (8)',
    '6 Across · A piece of land with water all around it (6)',
    '7 Down · A heavy hook that holds a ship in one place (6)',
    '8 Down · A dry region that gets very little rain (6)',
    '9 Across · Thankful for a kindness you received (8)',
  ],
  clueSize: 24,
  letterSize: 28,
  keys: letters,
  keysPerRow: 7,
  keyWidth: 88,
  keysPerPage: 13,
  keySize: 30,
  keyHeight: 56,
  shiftSize: 22,
  shift: ['N–Z', 'A–M'],
  captionSize: 22,
  words: {
    check: 'Check',
    erase: 'Erase',
    reset: 'Restart',
    submit: 'Submit',
    back: 'Back to my grid',
    result: 'Your result',
    score: 'words right',
    answers: 'Show answers',
    again: 'Play again',
    leave: 'Leave',
    helpHeading: 'How it works',
    helpButton: 'Got it',
  },
  chips: [
    kit.obj('Music on', children=[
      kit.picture('Icon', 'icon:music-note-rounded', kit.rect(size=[32, 32]), color=theme.ink),
    ]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28 })
    + kit.with('Button', { onClick: [kit.call('Music switch', 'ClickMucicOff')], hitPadding: [4, 4] }),
    kit.obj('Music off', active=false, children=[
      kit.picture('Icon', 'icon:music-off-rounded', kit.rect(size=[32, 32]), color=theme.muted),
    ]) + kit.rect(size=[56, 56]) + kit.with('Image', { color: theme.card, cornerRadius: 28 })
    + kit.with('Button', { onClick: [kit.call('Music switch', 'ClickMucicOn')], hitPadding: [4, 4] }),
  ],
  board: [],
  world: [
    kit.obj('Music') + kit.with('AudioSource', { clip: 'sound:music-calm', loop: true, playOnEnable: true,
                                                 volume: 0.35 }),
    kit.obj('Music switch') + kit.with('SoundManager', {
      Music: kit.ref('Music'),
      MusicOn: kit.ref('Top bar/Chips/Music on'),
      MusicOff: kit.ref('Top bar/Chips/Music off'),
    }),
  ],
})
