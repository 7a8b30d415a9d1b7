local kit = import 'kit/kit.libsonnet';
{
  coil: kit.sprite('Coil', 'art/coil.svg', at=[1, 2]) + kit.with('Quiz', { questions: 'data/questions.json' }),
}
