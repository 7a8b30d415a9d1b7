{ objects: [{ name: 'Stage', children: [{ name: 'Gadget', components: [{ type: 'NoSuchGadget', size: 3 }] }] }] }
