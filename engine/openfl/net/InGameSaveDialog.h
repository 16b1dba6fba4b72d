// The save dialog drawn over the game when the desktop has none: a path field, Save and Cancel, and a
// question before an existing file is replaced. It reads the platform's input itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/DrawList.h"
#include "backend/InputEvent.h"
#include "flixel/addons/ui/EditableText.h"
#include "flixel/addons/ui/TextLineView.h"
#include "flixel/math/FlxRect.h"
#include "flixel/text/FlxText.h"
#include "flixel/ui/OverlayPainter.h"
#include "openfl/net/SaveDialog.h"

namespace openfl::net {

class InGameSaveDialog : public SaveDialog {
public:
    static std::unique_ptr<SaveDialog> open(const SaveDialogRequest& request, Done done);
    // Says over the game for a moment that the file was written (after a save through this dialog).
    static void confirmSaved(const std::filesystem::path& file);
    // The confirmation shown now, or "" when none is.
    static std::string shownConfirmation();
    ~InGameSaveDialog() override;

    // The path as typed so far, and whether the dialog is asking about replacing a file.
    std::string typedPath() const { return path_.text(); }
    bool askingToReplace() const { return asking_; }

private:
    struct Button {
        std::string label;
        flixel::math::FlxRect box;
        std::shared_ptr<flixel::text::FlxText> text;
    };

    InGameSaveDialog(const SaveDialogRequest& request, Done done);
    void layout();
    void onInput(const std::vector<backend::InputEvent>& events);
    void onKey(const backend::InputEvent& event);
    void onMouse(const backend::InputEvent& event);
    void press(const std::string& label);
    void confirm();
    void answer(SaveDialogAnswer answer);
    void draw(backend::DrawList& screen);
    void drawButton(const Button& button);
    std::vector<Button>& shownButtons() { return asking_ ? replaceButtons_ : mainButtons_; }

    SaveDialogRequest request_;
    Done done_;
    bool answered_ = false;
    bool asking_ = false;
    std::filesystem::path chosen_;
    flixel::addons::ui::EditableText path_;

    flixel::math::FlxRect panel_, field_;
    std::shared_ptr<flixel::text::FlxText> title_, hint_, question_;
    std::unique_ptr<flixel::addons::ui::TextLineView> fieldView_;
    std::vector<Button> mainButtons_, replaceButtons_;
    std::string pressedButton_;
    bool controlHeld_ = false;
    double mouseX_ = -1, mouseY_ = -1;
    flixel::ui::OverlayPainter painter_;
};

}  // namespace openfl::net
