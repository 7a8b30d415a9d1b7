{ objects: [{ name: 'Table', components: [{ type: 'Chart', rows: 'data/squares.jsonnet' }] }] }
