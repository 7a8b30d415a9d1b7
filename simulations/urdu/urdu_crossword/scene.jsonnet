// The Urdu crossword: ten everyday words, one letter a square, across words read from right to left. The words and
// their squares are in data/crossword.json; the square marked 2 starts both 2 across and 2 down.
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
  help: 'کسی لفظ کے خانے کو چھوئیں یا تیروں سے اشارہ بدلیں۔ پھر نیچے کے حروف سے لفظ لکھیں۔ جانچیں سے موجودہ لفظ '
        + 'پرکھیں، اور جمع کریں سے پورا معمہ۔',
  variant: 'urdu',
  urdu: true,
  accent: theme.subject.urdu,
  background: '#FDF2F8',
  data: 'data/crossword.json',
  clues: [
    '2 افقی: پانی میں تیرنے والا جانور',
    '2 عمودی: جس میں ہم رہتے ہیں',
    '3 افقی: جو ہمیں سبق پڑھاتا ہے',
    '4 عمودی: جس کے ساتھ ہم کھیلتے اور باتیں کرتے ہیں',
    '5 عمودی: کامیابی کی کنجی',
    '6 عمودی: بہتا ہوا میٹھا پانی، جیسے راوی اور سندھ',
    '7 افقی: کھارے پانی کا بہت بڑا ذخیرہ',
    '8 عمودی: جس سے اندھیرا دور ہوتا ہے',
    '9 افقی: اس پر پتے، پھل اور پھول لگتے ہیں',
    '10 افقی: جس سے ہم پیاس بجھاتے ہیں',
  ],
  clueSize: 32,
  letterSize: 40,
  keys: letters,
  keysPerPage: 20,
  keySize: 32,
  keyHeight: 60,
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
