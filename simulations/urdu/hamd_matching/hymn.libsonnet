// The hymn (our own, in plain words) and its ten questions for the first year: five terms of poetry found in it, four
// words of its language and a line to complete. Each question's id is the id of the card that answers it.
{
  title: 'حمد',
  lines: [
    'سب تعریفیں اُس مالک کی جو سب کا پالنے والا ہے',
    'جس کی قدرت سب سے بڑی ہے، جس کا نور نرالا ہے',
    'اُس نے سورج چاند بنائے، تاروں سے آسمان سجایا',
    'اُس کے نور سے ہر سُو پھیلا صبح کا یہ اُجالا ہے',
    'پھولوں کو خوشبو دی، پنچھی کو دی میٹھی بولی',
    'مٹی سے انسان بنا کر کیسے پیار سے ڈھالا ہے',
    'مشکل میں جو اُس کو پکارے، سنتا ہے وہ اُس کی دعا',
    'گرتے بندوں کو ہر دم اُس نے آپ سنبھالا ہے',
  ],
  // First-year terms of poetry, read off this hymn, and words of its language: a card for each.
  questions: [
    { id: 1, question: '«حمد» کس کی تعریف میں کہی جاتی ہے؟', answer: 'اللہ تعالیٰ', review: 'حمد: اللہ تعالیٰ کی تعریف' },
    { id: 2, question: 'ہر شعر کے آخر میں دہرایا جانے والا «ہے»\nکیا کہلاتا ہے؟', answer: 'ردیف', review: 'ردیف: ہر شعر کے آخر میں «ہے»' },
    { id: 3, question: '«نرالا، اُجالا، ڈھالا» جیسے ہم آواز الفاظ\nکیا کہلاتے ہیں؟', answer: 'قافیہ', review: 'قافیہ: نرالا، اُجالا، ڈھالا' },
    { id: 4, question: 'شعر کی ہر ایک سطر کو کیا کہتے ہیں؟', answer: 'مصرع', review: 'مصرع: شعر کی ایک سطر' },
    { id: 5, question: 'پہلا شعر، جس کے دونوں مصرعے ہم قافیہ ہوں،\nکیا کہلاتا ہے؟', answer: 'مطلع', review: 'مطلع: حمد کا پہلا شعر' },
    { id: 6, question: '«نور» کی جمع کیا ہے؟', answer: 'انوار', review: 'نور کی جمع: انوار' },
    { id: 7, question: '«ہر سُو پھیلا» میں «ہر سُو» کا مطلب کیا ہے؟', answer: 'ہر طرف', review: 'ہر سُو: ہر طرف' },
    { id: 8, question: '«مشکل» کا متضاد کیا ہے؟', answer: 'آسان', review: 'مشکل کا متضاد: آسان' },
    { id: 9, question: '«آسمان» کا ہم معنی لفظ کون سا ہے؟', answer: 'فلک', review: 'آسمان: فلک' },
    { id: 10, question: 'مصرع مکمل کریں:\nاُس کے نور سے ہر سُو پھیلا صبح کا یہ …… ہے', answer: 'اُجالا', review: 'مصرع: صبح کا یہ اُجالا ہے' },
  ],
}
