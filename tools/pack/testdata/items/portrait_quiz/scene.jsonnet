{ objects: [{ name: 'Quiz' }] }
