// The model viewer: a perspective camera orbiting the model, one light, the panorama sky, and an interface of a
// top bar (back, title, exit), a card of clip controls at the bottom, the clip list on the right, the loading bar,
// the sky's loading card, the developer list and its popup.
local kit = import 'kit/kit.libsonnet';
local theme = kit.theme;

local accent = theme.subject.computing;
local card = theme.card;

// A slider without the kit's value readout: the viewer writes its own "Speed: " text.
local plainSlider(name, caption, range, value, onChange, width) =
  kit.slider(name, caption, range, value, onChange=onChange, whole=false, accent=accent, width=width, valueWidth=40)
  + { components: [c for c in super.components if c.type != 'kit.ValueReadout'] };

local viewer = 'Viewer';
local ui = 'Interface';
local at(path) = kit.ref(ui + '/' + path);

local clipButton = kit.obj('Clip button', active=false, children=[
  kit.text('Text', '', kit.fill(8), size=theme.type.small, style='bold', color='#FFFFFF', align='center', wrap=true),
]) + kit.rect(size=[200, 72])
  + kit.with('Image', { color: accent, cornerRadius: 16 })
  + kit.with('Button', { onClick: [kit.call(ui + '/Clips/List/Items/Clip button', 'PlayAnimation')] })
  + kit.with('ModelViewer.AnimationButtonItem', { animText: kit.ref(ui + '/Clips/List/Items/Clip button/Text') });

local modelButton = kit.obj('Model button', active=false, children=[
  kit.picture('Icon', 'icon:view-in-ar-rounded@56', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [20, 0], [56, 56]),
              color=accent),
  kit.text('Name', '', kit.rect([0, 0], [1, 1], [0, 0.5], [88, 0], [-104, 0]), style='bold', wrap=true),
]) + kit.rect(size=[560, 88])
  + kit.with('Image', { color: card, cornerRadius: theme.corner })
  + kit.with('Button', { onClick: [kit.call(ui + '/Developer list/List/Items/Model button', 'OnButtonClick')] })
  + kit.with('ModelViewer.DownloadModelButtonItem', { nameText: at('Developer list/List/Items/Model button/Name') });

{
  objects: [
    kit.obj('Main Camera', at=[0, 0, -3.2], tag='MainCamera')
    + kit.with('Camera', { orthographic: false, fieldOfView: 60, nearClip: 0.05, farClip: 100,
                           background: theme.stageEdge }),
    kit.obj('Light', at=[-1, 1, -1]) + kit.with('DirectionalLight', {}),
    kit.obj('Sky') + kit.with('Skybox', { exposure: 1 }),

    kit.obj(viewer)
    + kit.with('ModelViewer.ModelViewer', { canvas: kit.ref(ui) })
    + kit.with('ModelViewer.ModelLoadingFromURL', {
      myViewer: kit.ref(viewer),
      downloadButtonScroll: at('Developer list'),
      backButton: at('Top bar/Back'),
      closeAppButton: at('Top bar/Close'),
      loadingImage: at('Sky loading'),
      speedSliderText: at('Controls/Speed/Caption'),
      buttonTemplate: at('Test list/Items/Test button'),
      LoadModelScrollRect: at('Test list/Items'),
      testingPanelOnOffButton: at('Top bar/Test list'),
      // Faces of 512 texels keep the panorama's edges clean on a large screen.
      CubemapResolution: 512,
    })
    + kit.with('ModelViewer.AssetViewer', {
      mainCamera: kit.ref('Main Camera'),
      sceneLight: kit.ref('Light'),
      sky: kit.ref('Sky'),
      animationDropdown: at('Controls/Clip/Field'),
      playbackSlider: at('Controls/Playback'),
      playbackTime: at('Controls/Time'),
      playButton: at('Controls/Play'),
      stopButton: at('Controls/Stop'),
      loadingTime: at('Loaded in'),
      loadingBar: at('Loading bar'),
      loadingFill: at('Loading bar/Track/Fill'),
      loadingLabel: at('Loading bar/Text'),
      animationScroll: at('Clips'),
      animationList: at('Clips/List/Items'),
      animationButtonItem: at('Clips/List/Items/Clip button'),
      animSpeedSlider: at('Controls/Speed'),
      exitBtn: at('Top bar/Exit'),
      controls: at('Controls'),
      rotationSensitivity: 0.3,
    })
    + kit.with('ModelViewer.ApiCaller', {
      apiUrl: 'explore-by-zuf/api/models.json',
      buttonItem: at('Developer list/List/Items/Model button'),
      _buttonScrollRect: at('Developer list/List/Items'),
      fbxBtnImg: 'icon:deployed-code-outline@56',
      glbBtnImg: 'icon:view-in-ar-rounded@56',
    })
    + kit.with('ModelViewer.LoadingManager', { loadingImage: at('Developer list/Loading') })
    + kit.with('ModelViewer.PopupManager', { popupMain: kit.ref('Popup'), popupText: kit.ref('Popup/Card/Text') }),

    kit.canvas(ui, order=0, children=[
      // The bar: back and the developer list's close on the left, exit on the right.
      kit.obj('Top bar', children=[
        kit.iconButton('Back', 'icon:arrow-back-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [24, 0], [64, 64]),
                       onClick=[kit.call(viewer, 'onBackButtonClick')])
        + { active: false },
        kit.iconButton('Close', 'icon:close-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [24, 0], [64, 64]),
                       onClick=[kit.call(viewer, 'UnloadVeskoInstance')]),
        kit.iconButton('Test list', 'icon:animation-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [104, 0], [64, 64]),
                       onClick=[kit.call(viewer, 'onOffTestingpanel')])
        + { active: false },
        kit.panel('Title card', kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [520, 56]), color='#FFFFFFE6',
                  radius=28, blocks=false, children=[
          kit.text('Hint', 'Drag to turn the model, scroll or pinch to zoom', kit.fill(12), size=theme.type.small,
                   color=theme.ink, align='center', wrap=false),
        ]),
        kit.iconButton('Exit', 'icon:close-rounded', kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-24, 0], [64, 64]),
                       onClick=[kit.call(viewer, 'ButtonExit')]),
      ]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, theme.topBar]),

      // The clip controls, in one row on a wide screen and wrapping on a narrow one.
      kit.panel('Controls', kit.rect([0, 0], [1, 0], [0.5, 0], [0, 16], [-48, 112]), color='#FFFFFFF2', children=[
        kit.iconButton('Play', 'icon:play-arrow-rounded', kit.rect(size=[64, 64]),
                       onClick=[kit.call(viewer, 'OnPlay')], tint=accent),
        kit.iconButton('Stop', 'icon:stop-rounded', kit.rect(size=[64, 64]),
                       onClick=[kit.call(viewer, 'OnStop')], tint=accent)
        + { active: false },
        plainSlider('Playback', 'Time', [0, 1], 0, [kit.call(viewer, 'OnPlaybackSlider')], 300),
        kit.text('Time', '00:00', kit.rect(size=[96, 40]), style='bold', color=accent, wrap=false),
        kit.dropdown('Clip', 'Animation', ['No Animations'], onChange=[kit.call(viewer, 'OnAnimationChosen')],
                     width=320)
        // The field is 56 high; its touch reaches a little beyond.
        + { children: [f + (if f.name == 'Field' then {
                          components: [x + (if x.type == 'Dropdown' then { hitPadding: [0, 4] } else {})
                                       for x in f.components],
                        } else {})
                       for f in super.children] },
        plainSlider('Speed', 'Speed: 1', [0, 2], 1, [kit.call(viewer, 'SpeedTextOnSlider')], 240)
        + { active: false },
      ]) + kit.with('LayoutGroup', { kind: 'wrap', spacing: 2, childAlignment: 'center', padding: [16, 8] })
      + kit.with('ContentSizeFit', { horizontal: false, vertical: true }),

      // Two clips or more: a button for each, on the right.
      kit.obj('Clips', active=false, children=[
        kit.panel('Back', kit.fill(), color='#FFFFFFE6', blocks=true),
        kit.obj('List', children=[
          kit.obj('Items', children=[clipButton]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0])
          + kit.with('LayoutGroup', { kind: 'column', spacing: 1, childAlignment: 'top', padding: [12, 12] })
          + kit.with('ContentSizeFit', { horizontal: false, vertical: true }),
        ]) + kit.fill()
        + kit.with('Image', { color: '#FFFFFF00', blocksPointer: true })
        + kit.with('Mask')
        + kit.with('ScrollView', { content: at('Clips/List/Items'), vertical: true, horizontal: false }),
      ]) + kit.rect([1, 0.5], [1, 0.5], [1, 0.5], [-24, 24], [224, 272]),

      // Download progress of the model.
      kit.panel('Loading bar', kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -120], [480, 88]), blocks=false,
                children=[
        kit.text('Text', '0.00% Downloaded', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -12], [-32, 32]), style='bold',
                 align='center', wrap=false),
        kit.panel('Track', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 20], [432, 16]), color=theme.track, radius=8,
                  blocks=false, children=[
          kit.panel('Fill', kit.fill(), color=accent, radius=8, blocks=false)
          + { components: [c + (if c.type == 'Image' then { kind: 'filled', fillMethod: 'horizontal', fillAmount: 0 }
                                else {})
                           for c in super.components] },
        ]),
      ]) + { active: false },

      kit.text('Loaded in', '', kit.rect([0, 1], [0, 1], [0, 1], [32, -theme.topBar - 8], [320, 32]),
               size=theme.type.small, color='#FFFFFF', wrap=false),

      // From a sky's request until it is ready.
      kit.panel('Sky loading', kit.rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -104], [320, 64]), color='#FFFFFFE6',
                radius=32, blocks=false, children=[
        kit.picture('Icon', 'icon:hourglass-top-rounded', kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [24, 0], [32, 32]),
                    color=accent),
        kit.text('Text', 'Loading the sky...', kit.rect([0, 0], [1, 1], [0, 0.5], [68, 0], [-84, 0]), style='bold',
                 wrap=false),
      ]) + { active: false },

      // Shown only when the viewer was opened without a model: every model the models API offers.
      kit.panel('Developer list', kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -40], [640, 560]),
                color=theme.paper, children=[
        kit.text('Title', 'Models', kit.rect([0, 1], [1, 1], [0.5, 1], [0, -20], [-48, 40]), size=theme.type.title,
                 style='bold', wrap=false),
        kit.obj('List', children=[
          kit.obj('Items', children=[modelButton]) + kit.rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 0])
          + kit.with('LayoutGroup', { kind: 'column', spacing: 1, childAlignment: 'top', padding: [16, 8] })
          + kit.with('ContentSizeFit', { horizontal: false, vertical: true }),
        ]) + kit.rect([0, 0], [1, 1], [0.5, 0], [0, 16], [-16, -96])
        + kit.with('Image', { color: '#FFFFFF00', blocksPointer: true })
        + kit.with('Mask')
        + kit.with('ScrollView', { content: at('Developer list/List/Items'), vertical: true, horizontal: false }),
        kit.text('Loading', 'Loading...', kit.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [320, 40]),
                 style='bold', color=theme.muted, align='center', wrap=false)
        + { active: false },
      ]),

      // A developer's test list of fixed addresses; off unless the scene turns it on.
      kit.obj('Test list', active=false, children=[
        kit.obj('Items', children=[
          kit.button('Test button', 'model', kit.rect(size=[200, 64])) + { active: false }
          + kit.with('ModelViewer.LoadModelButtonItem', {}),
        ]) + kit.fill()
        + kit.with('LayoutGroup', { kind: 'column', spacing: 1, childAlignment: 'top' }),
      ]) + kit.rect([0, 0.5], [0, 0.5], [0, 0.5], [24, 0], [200, 400]),
    ]) + { components: [c + (if c.type == 'Canvas' then { match: 'height', referenceResolution: [1280, 720] } else {}) for c in super.components] },

    // The developer list's popup: its close returns to the first scene.
    kit.canvas('Popup', order=20, modal=true, active=false, children=[
      kit.panel('Dim', kit.fill(), color=theme.dim, radius=0),
      kit.panel('Card', kit.rect(size=[600, 280]), children=[
        kit.text('Text', '', kit.rect([0, 0], [1, 1], [0.5, 0.5], [0, 40], [-64, -120]), style='bold', align='center',
                 wrap=true),
        kit.button('Close', 'Close', kit.rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 28], [200, 64]),
                   onClick=[kit.call(viewer, 'HidePopup')]),
      ]),
    ]),
  ],
}
