// The Urdu crossword: ten terms of Urdu literature (genres and figures of speech), one letter a square, across words
// read from right to left. The words and their squares are in data/crossword.json.
local crossword = import 'simulations/common/crossword.libsonnet';
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

// The Urdu alphabet, each key entering exactly the letter the answers hold.
local letters = [
  'ا', 'ب', 'پ', 'ت', 'ٹ', 'ث', 'ج', 'چ', 'ح', 'خ', 'د', 'ڈ', 'ذ', 'ر', 'ڑ', 'ز', 'ژ', 'س', 'ش', 'ص',
  'ض', 'ط', 'ظ', 'ع', 'غ', 'ف', 'ق', 'ک', 'گ', 'ل', 'م', 'ن', 'ں', 'و', 'ہ', 'ھ', 'ء', 'ی', 'ے',
];

crossword.scene({
  title: 'اردو معمہ',
  hint: 'خانے کو چھو کر لفظ لکھیں',
  help: 'کسی لفظ کے خانے کو چھوئیں، یا اشارے کے تیر سے اگلا اشارہ دیکھیں۔ پھر نیچے کے حروف سے لفظ لکھیں۔ '
        + 'جانچیں سے ابھی لکھا ہوا لفظ پرکھیں، اور جمع کریں سے پورا معمہ۔',
  variant: 'urdu',
  urdu: true,
  accent: theme.subject.urdu,
  tint: '#FCE7F3',  // the pale pink under a quiet button's word
  background: '#FDF2F8',
  data: 'data/crossword.json',
  // By the number in each word's first square; the words are the terms of the first-year literature course.
  clues: [
    '1 افقی: جن پری والی پرانی لمبی کہانی',
    '2 عمودی: بہادر کو سیدھا "شیر" کہنا',
    '3 افقی: "شیر جیسا بہادر" کہنا',
    '4 عمودی: ایک واقعے پر مختصر کہانی',
    '5 عمودی: لمبی نظم، ہر شعر کا قافیہ الگ',
    '6 افقی: قافیے کے بعد دہرایا جانے والا لفظ',
    '7 عمودی: صنف جس کا ہر شعر مکمل ہو',
    '8 افقی: وفات کے غم میں کہی گئی نظم',
    '9 افقی: حقیقی زندگی کی طویل کہانی',
    '10 افقی: تعریف میں کہی گئی نظم',
  ],
  clueSize: 32,
  letterSize: 32,
  keys: letters,
  keysPerRow: 11,
  keyWidth: 56,
  keysPerPage: 20,
  keySize: 32,
  keyHeight: 56,
  shiftSize: 32,
  shift: ['مزید', 'واپس'],
  captionSize: 32,
  words: {
    check: 'جانچیں',
    erase: 'مٹائیں',
    reset: 'دوبارہ',
    submit: 'جمع کریں',
    back: 'نتیجے پر واپس',
    result: 'آپ کا نتیجہ',
    score: 'درست الفاظ',
    time: 'وقت',
    answers: 'درست جواب دیکھیں',
    again: 'دوبارہ کھیلیں',
    leave: 'باہر جائیں',
    helpHeading: 'طریقہ',
    helpButton: 'ٹھیک ہے',
  },
  verdicts: [
    { name: 'Mazeed_Bahtar_Karan', text: 'مزید بہتر کریں', color: theme.subject.urdu },
    { name: 'Shabash', text: 'شاباش', color: theme.right },
    { name: 'Bahtreen', text: 'بہترین', color: theme.right },
    { name: 'DubaraKoshishKaran', text: 'دوبارہ کوشش کریں', color: theme.wrong },
  ],
  chips: [],
  board: [],
  world: [],
})
