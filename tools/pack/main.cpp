// explore-pack: builds lesson bundles and the content store from the lessons' sources.
//
//   explore-pack item  --root R --item DIR --out FILE.bundle [--depfile FILE] [--art-sets DIR] [--rsvg-convert P]
//                      [--pngquant P] [--advpng P] [--sox P] [--ffmpeg P]
//   explore-pack store --out DIR [--mode Dev] [--catalog-version 1] [--bundle FILE]... [--built-in FILE]...
//   explore-pack schemas --out FILE    every component's schema as text, the file replaced only when it changes
#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/validate.h"
#include "tools/pack/item_packer.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/store_writer.h"

int main(int argc, char** argv) {
  CLI::App app{"Packs lessons into bundles and lays out the content store."};
  app.require_subcommand(1);

  explore::pack::PackOptions item;
  CLI::App* itemCommand = app.add_subcommand("item", "Pack one lesson folder into its bundle");
  itemCommand->add_option("--root", item.root, "Repository root (kit/ and shared imports)")->required();
  itemCommand->add_option("--item", item.itemDir, "Folder holding item.jsonnet")->required();
  itemCommand->add_option("--out", item.output, "Bundle to write")->required();
  itemCommand->add_option("--depfile", item.depfile, "Dependency file listing every file read");
  itemCommand->add_option("--art-sets", item.artSetsDir, "Folder holding the emoji and icon sets");
  itemCommand->add_option("--rsvg-convert", item.rsvgConvert, "SVG rasteriser");
  itemCommand->add_option("--pngquant", item.pngTools.pngquant, "Palette quantiser for pictures");
  itemCommand->add_option("--advpng", item.pngTools.advpng, "Lossless PNG recompressor");
  itemCommand->add_option("--sox", item.sox, "Sound synthesiser");
  itemCommand->add_option("--ffmpeg", item.ffmpeg, "Video encoder, for clips made from storyboards");

  explore::pack::StoreOptions store;
  CLI::App* storeCommand = app.add_subcommand("store", "Write the catalogue, configuration and tables of the store");
  storeCommand->add_option("--out", store.output, "Store folder")->required();
  storeCommand->add_option("--mode", store.mode, "Content folder mode")->capture_default_str();
  storeCommand->add_option("--catalog-version", store.catalogVersion, "Catalogue version")->capture_default_str();
  storeCommand->add_option("--android-version", store.androidVersion, "Current Android version")->capture_default_str();
  storeCommand->add_option("--ios-version", store.iOSVersion, "Current iOS version")->capture_default_str();
  storeCommand->add_option("--android-store-url", store.androidStoreURL, "Address the update button opens");
  storeCommand->add_option("--ios-store-url", store.iOSStoreURL, "iOS store address");
  storeCommand->add_option("--bundle", store.bundles, "A lesson bundle served from the store");
  storeCommand->add_option("--built-in", store.builtIn, "A bundle of a scene the program carries");
  storeCommand->add_option("--models", store.models, "The list of teaching models (Jsonnet)");

  // Bundles depend on the schemas the packer checks scenes against, not on the packer's own binary: a change to a
  // lesson's code relinks the packer, but repacks only the scenes whose components' fields or handlers changed.
  std::string schemasFile;
  CLI::App* schemasCommand = app.add_subcommand("schemas", "Write every component's schema, if it changed");
  schemasCommand->add_option("--out", schemasFile, "Text file of the schemas")->required();

  CLI11_PARSE(app, argc, argv);
  if (*schemasCommand) {
    std::ostringstream text;
    for (const explore::ComponentType* type : explore::schema::All()) {
      text << type->name << " order " << type->order << "\n";
      for (auto& f : type->fields) text << "  field " << f.name << ": " << f.kind.Describe() << "\n";
      for (auto& h : type->handlers) text << "  handler " << h.name << "(" << h.arg << ")\n";
    }
    std::ifstream in(schemasFile);
    std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (before != text.str()) std::ofstream(schemasFile) << text.str();
    return 0;
  }
  // Every component library is linked in, so the schema registry knows each type a scene may name.
  item.validator = &explore::ValidateSceneDocument;
  try {
    if (*itemCommand) explore::pack::PackItem(item);
    if (*storeCommand) explore::pack::WriteStore(store);
  } catch (const std::exception& error) {
    explore::Log::Error(error.what());
    return 1;
  }
  return 0;
}
