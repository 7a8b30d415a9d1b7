// explore-model-build: turns a model recipe (Jsonnet) into a GLB file.
//
//   explore-model-build --recipe models/water_molecule.jsonnet --out store/.../water_molecule.glb
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/model/glb_writer.h"
#include "tools/model_build/recipe.h"
#include "tools/pack/jsonnet_file.h"

int main(int argc, char** argv) {
  CLI::App app{"Builds a GLB model from its recipe."};
  std::filesystem::path recipe, out;
  app.add_option("--recipe", recipe, "The model's Jsonnet recipe")->required();
  app.add_option("--out", out, "The GLB file to write")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    auto evaluated = explore::pack::EvaluateJsonnetFile(recipe, {}, recipe.filename().string(), recipe.parent_path());
    explore::ModelData model = explore::modelbuild::ModelFromRecipe(evaluated.json);
    std::vector<uint8_t> glb = explore::WriteGlb(model);
    std::filesystem::create_directories(out.parent_path());
    // Written beside, then renamed: a build cut short never leaves half a model.
    std::filesystem::path part = out;
    part += ".part";
    {
      std::ofstream file(part, std::ios::binary);
      file.write(reinterpret_cast<const char*>(glb.data()), static_cast<std::streamsize>(glb.size()));
      if (!file) throw std::runtime_error("cannot write " + part.string());
    }
    std::filesystem::rename(part, out);
  } catch (const std::exception& e) {
    explore::Log::Error(recipe.string() + ": " + e.what());
    return 1;
  }
  return 0;
}
