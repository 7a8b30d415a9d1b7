{ objects: [ { name: 'Stage', position: [1, 2 } ] }
