// The FreeType functions font_file.cpp calls, for a dynamically linked
// cash5-replay: each calls the library's own, which is opened the first time
// one of them is called rather than loaded at every start. The replay has the
// system font built in (baked_system_font_or_file.cpp) and reads a font file
// only for CASH5_FONT, so a script's start does without FreeType and the two
// libraries it brings. Compiled into the replay's own sources, which then
// link without libfreetype (-Wl,--as-needed).

#include <dlfcn.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_WINFONTS_H

#include <type_traits>

namespace {

void* FreeTypeLibrary() {
  // Never closed: a face may be in use until the program ends.
  static void* const library = ::dlopen("libfreetype.so.6", RTLD_NOW | RTLD_LOCAL);
  return library;
}

// Calls the library's function `name`, of the type of its declaration
// `Declared`, or gives `missing` where the library or the function is not there.
template <auto& Declared, typename Result, typename... Args>
Result Forward(const char* name, Result missing, Args... args) {
  using Function = std::remove_reference_t<decltype(Declared)>;
  static Function* const function = [name] {
    void* library = FreeTypeLibrary();
    return library != nullptr ? reinterpret_cast<Function*>(::dlsym(library, name)) : nullptr;
  }();
  return function != nullptr ? function(args...) : missing;
}

constexpr FT_Error kMissing = FT_Err_Cannot_Open_Resource;

}  // namespace

FT_Error FT_Init_FreeType(FT_Library* library) {
  return Forward<FT_Init_FreeType>("FT_Init_FreeType", kMissing, library);
}

FT_Error FT_Done_FreeType(FT_Library library) {
  return Forward<FT_Done_FreeType>("FT_Done_FreeType", kMissing, library);
}

FT_Module FT_Get_Module(FT_Library library, const char* moduleName) {
  return Forward<FT_Get_Module>("FT_Get_Module", FT_Module{}, library, moduleName);
}

FT_Error FT_Open_Face(FT_Library library, const FT_Open_Args* args, FT_Long faceIndex, FT_Face* face) {
  return Forward<FT_Open_Face>("FT_Open_Face", kMissing, library, args, faceIndex, face);
}

FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long faceIndex, FT_Face* face) {
  return Forward<FT_New_Face>("FT_New_Face", kMissing, library, path, faceIndex, face);
}

FT_Error FT_Done_Face(FT_Face face) {
  return Forward<FT_Done_Face>("FT_Done_Face", kMissing, face);
}

FT_Error FT_Select_Size(FT_Face face, FT_Int strike) {
  return Forward<FT_Select_Size>("FT_Select_Size", kMissing, face, strike);
}

FT_Error FT_Set_Charmap(FT_Face face, FT_CharMap charmap) {
  return Forward<FT_Set_Charmap>("FT_Set_Charmap", kMissing, face, charmap);
}

FT_Error FT_Get_WinFNT_Header(FT_Face face, FT_WinFNT_HeaderRec* header) {
  return Forward<FT_Get_WinFNT_Header>("FT_Get_WinFNT_Header", kMissing, face, header);
}

FT_UInt FT_Get_Char_Index(FT_Face face, FT_ULong charCode) {
  return Forward<FT_Get_Char_Index>("FT_Get_Char_Index", FT_UInt{0}, face, charCode);
}

FT_Error FT_Load_Glyph(FT_Face face, FT_UInt glyphIndex, FT_Int32 loadFlags) {
  return Forward<FT_Load_Glyph>("FT_Load_Glyph", kMissing, face, glyphIndex, loadFlags);
}
