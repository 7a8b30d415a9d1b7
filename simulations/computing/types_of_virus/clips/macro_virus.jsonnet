// Macro virus: written in a program's macro language, carried in documents, run when macros are enabled.
local d = import 'draw.libsonnet';

d.clip([
  { seconds: 4.5, caption: 'A macro virus is written in the macro language of a program such as a word processor.',
    art: d.picture([d.title('Macro virus'), d.page([160, 70], 'document', 1.6),
                    d.label('macro', [330, 110], 16, d.red), d.bug([330, 150], 1.2)]) },
  { seconds: 4, caption: 'It travels inside documents and spreadsheets, often sent as e-mail attachments.',
    art: d.picture([d.envelope([90, 70], 1.6), d.arrow([230, 110], [290, 110]), d.page([310, 50], 'document', 1.5, sick=true)]) },
  { seconds: 4.5, caption: 'When the document is opened and its macros are enabled, the virus runs.',
    art: d.picture([d.page([110, 30], 'document', 2, sick=true), d.button([290, 90], 'Enable macros', d.red),
                    d.pointer([350, 108], 1.2)]) },
  { seconds: 4, caption: 'It copies itself into other documents and templates, so every new file carries it.',
    art: d.picture([d.page([60, 60], 'document', 1.2, sick=true), d.arrow([150, 105], [190, 105], d.red),
                    d.page([200, 60], 'document', 1.2, sick=true), d.arrow([290, 105], [330, 105], d.red),
                    d.page([340, 60], 'document', 1.2, sick=true)]) },
  { seconds: 4, caption: 'Harm: it can change or delete the words and numbers in your files.',
    art: d.picture([d.page([160, 40], 'document', 1.8, sick=true), d.cross([330, 70], 1.4)]) },
  { seconds: 5, caption: 'Guard: keep macros switched off, and never open an attachment you did not expect.',
    art: d.picture([d.shield([130, 110], 1.6), d.button([220, 70], 'Macros off', d.green), d.envelope([230, 120], 1),
                    d.cross([330, 140])]) },
])
