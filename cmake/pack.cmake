# Content build: one packing step per lesson, then one step that lays out the store the shell downloads from.
#
# Lessons are found by their item.jsonnet; adding a folder is enough (CMake re-globs on every build).
# Each step lists every file it read in a depfile, so changing one lesson's file re-packs only that lesson.

set(EXPLORE_CONTENT_MODE "Dev" CACHE STRING "Content folder mode: the first folder of the catalogue path")
set(EXPLORE_CATALOG_VERSION "1" CACHE STRING "Version of the content catalogue")
set(EXPLORE_ANDROID_VERSION "1.0.0" CACHE STRING "App version the configuration announces")
set(EXPLORE_ANDROID_STORE_URL "" CACHE STRING "Address the update button opens")
set(EXPLORE_IOS_STORE_URL "" CACHE STRING "iOS store address")
set(EXPLORE_ART_SETS "${PROJECT_SOURCE_DIR}/node_modules/@iconify-json" CACHE PATH "Folder of the emoji and icon sets")

# _explore_pack_item(ITEM_JSONNET OUT_VAR): adds the packing step of one item; OUT_VAR receives its bundle.
function(_explore_pack_item item_file out_var)
  get_filename_component(item_dir "${item_file}" DIRECTORY)
  file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${item_dir}")
  string(REPLACE "/" "__" stem "${relative}")
  set(bundle "${CMAKE_BINARY_DIR}/pack/${stem}.bundle")
  set(depfile "${CMAKE_BINARY_DIR}/pack/${stem}.d")
  add_custom_command(
    OUTPUT "${bundle}"
    COMMAND explore-pack item --root "${PROJECT_SOURCE_DIR}" --item "${item_dir}" --out "${bundle}"
            --depfile "${depfile}" --art-sets "${EXPLORE_ART_SETS}" --rsvg-convert "${RSVG_CONVERT}"
            --pngquant "${PNGQUANT}" --advpng "${ADVPNG}" --sox "${SOX}" --ffmpeg "${FFMPEG}"
    DEPENDS "${EXPLORE_PACK_SCHEMAS}" ${EXPLORE_PACKER_SOURCES} "${item_file}"
    DEPFILE "${depfile}"
    COMMENT "Packing ${relative}"
    VERBATIM)
  set(${out_var} "${bundle}" PARENT_SCOPE)
endfunction()

# explore_pack_store(): the `store` target, part of ALL, writing build/<preset>/store/.
# Called after every folder, so the packer can link all component libraries: their schemas register themselves
# from static objects, which the linker would drop without WHOLE_ARCHIVE.
function(explore_pack_store)
  explore_link_components(explore-pack)
  # What a bundle depends on besides its own files: the schemas its scene is checked against, and the packer's own
  # code. The packer itself is only needed to exist (the store target depends on it), so a lesson's code change,
  # which relinks the packer, repacks nothing unless it changes a schema.
  set(EXPLORE_PACK_SCHEMAS "${CMAKE_BINARY_DIR}/pack/schemas.txt")
  file(GLOB EXPLORE_PACKER_SOURCES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/pack/*.cpp"
       "${PROJECT_SOURCE_DIR}/tools/pack/*.h")
  list(FILTER EXPLORE_PACKER_SOURCES EXCLUDE REGEX "_test\\.cpp$")
  add_custom_command(
    OUTPUT "${EXPLORE_PACK_SCHEMAS}"
    COMMAND explore-pack schemas --out "${EXPLORE_PACK_SCHEMAS}"
    DEPENDS explore-pack
    COMMENT "Reading the components' schemas"
    VERBATIM)
  file(GLOB lesson_items CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/simulations/*/*/item.jsonnet")
  file(GLOB built_in_items CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/shell/scenes/*/item.jsonnet")
  list(SORT lesson_items)
  list(SORT built_in_items)

  set(bundles "")
  set(bundle_args "")
  foreach(item IN LISTS lesson_items)
    _explore_pack_item("${item}" bundle)
    list(APPEND bundles "${bundle}")
    list(APPEND bundle_args --bundle "${bundle}")
  endforeach()
  foreach(item IN LISTS built_in_items)
    _explore_pack_item("${item}" bundle)
    list(APPEND bundles "${bundle}")
    list(APPEND bundle_args --built-in "${bundle}")
  endforeach()

  set(url_args "")
  if(EXPLORE_ANDROID_STORE_URL)
    list(APPEND url_args --android-store-url "${EXPLORE_ANDROID_STORE_URL}")
  endif()
  if(EXPLORE_IOS_STORE_URL)
    list(APPEND url_args --ios-store-url "${EXPLORE_IOS_STORE_URL}")
  endif()

  # The teaching models: listed in the catalogue and the models API; their files are made by app/local_store.
  set(models_list "${PROJECT_SOURCE_DIR}/app/local_store/models.jsonnet")
  set(store_dir "${CMAKE_BINARY_DIR}/store")
  set(stamp "${CMAKE_BINARY_DIR}/pack/store.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND explore-pack store --out "${store_dir}" --mode "${EXPLORE_CONTENT_MODE}"
            --catalog-version "${EXPLORE_CATALOG_VERSION}" --android-version "${EXPLORE_ANDROID_VERSION}"
            --ios-version "${EXPLORE_ANDROID_VERSION}" ${url_args} ${bundle_args} --models "${models_list}"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${bundles} "${models_list}" ${EXPLORE_PACKER_SOURCES}
    COMMENT "Writing the content store"
    VERBATIM)
  add_custom_target(store ALL DEPENDS "${stamp}")
  add_dependencies(store explore-pack)
  if(TARGET local_store_public)
    add_dependencies(store local_store_public)
  endif()
endfunction()
