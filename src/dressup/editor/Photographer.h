#pragma once

#include <string_view>

#include "dressup/editor/DollEditorManager.h"

namespace dressup {

// Takes the doll's pictures: the square preview for the cabinet and the contest, and the photo for the gallery.
class Photographer {
public:
    explicit Photographer(DollEditorManager& editor) : editor(editor) {}

    DollScreenshot TakePreview();
    // A file that cannot be written is logged; the picture is still given, so the doll is stored all the same.
    engine::Sprite SavePreview(std::string_view name);
    static void WritePreview(std::string_view name, std::string_view png);

    void TakePhoto();

private:
    DollEditorManager& editor;
};

}  // namespace dressup
