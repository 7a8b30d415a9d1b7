{ objects: [{ name: 'Stage' }] }
