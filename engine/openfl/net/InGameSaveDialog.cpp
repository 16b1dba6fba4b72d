/*
 * Runs a path prompt from two hooks: one receives batches of input, the other redraws the panel.
 * Keys and mouse clicks both end in press(), which works on button labels. Save goes through
 * confirm(), which either answers at once or sets asking_ and so swaps the hint and button row for
 * the replace question. answer() sets answered_ and passes the result to the caller's callback;
 * after that, input and drawing are ignored. The saved confirmation belongs to no dialog object:
 * it lives in an overlay hook of its own until a timer removes it.
 */
#include "openfl/net/InGameSaveDialog.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "flixel/FlxG.h"
#include "flixel/addons/ui/TextInputSwitch.h"
#include "flixel/system/FlxHooks.h"
#include "haxe/Log.h"
#include "haxe/Timer.h"
#include "openfl/net/SaveLocation.h"

namespace openfl::net {

namespace fs = std::filesystem;
using flixel::math::FlxRect;
using flixel::system::FlxHooks;
using flixel::text::FlxText;

namespace {

constexpr const char* hookOwner = "openfl.net.InGameSaveDialog";
constexpr double panelWidth = 640, panelHeight = 190;
constexpr double fieldHeight = 26, buttonWidth = 110, buttonHeight = 28;
constexpr int textSize = 16;
constexpr std::uint32_t shade = 0xB0000000, panelColor = 0xFF262A36, edgeColor = 0xFF8A93B8;
constexpr std::uint32_t fieldColor = 0xFFFFFFFF, caretColor = 0xFF000000, selectionColor = 0xFFA8C8FF;
constexpr int confirmationMs = 2000;
constexpr std::uint32_t buttonColor = 0xFF4A5270, hoverColor = 0xFF626C93, pressedColor = 0xFF30364A;

// These labels are also the buttons' identities: press() and the pressed state compare their text,
// so the four must stay different from one another.
const char* const saveLabel = "Save";
const char* const cancelLabel = "Cancel";
const char* const replaceLabel = "Replace";
const char* const backLabel = "Back";

std::shared_ptr<FlxText> makeText(const std::string& text, int size, std::uint32_t color) {
    auto label = std::make_shared<FlxText>(0, 0, 0, text, size);
    label->setFormat(label->font(), size, color);
    return label;
}

// The edge is a box one pixel larger on each side, drawn first so that the fill covers all but its
// rim. A 600x26 field gets a 602x28 edge box.
void addBox(flixel::ui::OverlayPainter& painter, const FlxRect& box, std::uint32_t fill) {
    painter.box(box.x - 1, box.y - 1, box.width + 2, box.height + 2, edgeColor);
    painter.box(box.x, box.y, box.width, box.height, fill);
}

bool isControlKey(int key) {
    return key == SDLK_LCTRL || key == SDLK_RCTRL;
}

// The line now saying that a save went through; the overlay hook showing it owns it.
std::weak_ptr<FlxText>& savedNote() {
    static std::weak_ptr<FlxText> note;
    return note;
}

// Kept apart from hookOwner so that destroying the dialog, which removes that owner's hooks,
// leaves the confirmation on screen.
constexpr const char* savedOwner = "openfl.net.InGameSaveDialog.saved";

}  // namespace

std::unique_ptr<SaveDialog> InGameSaveDialog::open(const SaveDialogRequest& request, Done done) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SaveDialog>(new InGameSaveDialog(request, std::move(done)));
}

void InGameSaveDialog::confirmSaved(const std::filesystem::path& file) {
    const auto text = makeText("Saved " + haxe::Log::sanitize(file.string()), textSize, 0xFFFFFFFF);
    savedNote() = text;
    auto painter = std::make_shared<flixel::ui::OverlayPainter>();
    // The hook's captures hold the text and painter; savedNote() only watches the text. Once the
    // hook is gone the text expires and shownConfirmation() returns "".
    FlxHooks::onScreenOverlay(savedOwner, [text, painter](backend::DrawList& screen) {
        const double screenW = flixel::FlxG::width > 0 ? flixel::FlxG::width : 1280;
        const double screenH = flixel::FlxG::height > 0 ? flixel::FlxG::height : 720;
        // A 200x20 text on a 1280x720 screen gets a 224x32 box at (528, 664), which leaves 24
        // pixels below it. The box is never wider than the screen.
        const double boxW = std::min(screenW, text->width + 24), boxH = text->height + 12;
        const double boxX = std::floor((screenW - boxW) / 2), boxY = screenH - boxH - 24;
        text->setPosition(boxX + 12, boxY + 6);
        painter->placeOnScreen();
        addBox(*painter, FlxRect(boxX, boxY, boxW, boxH), panelColor);
        painter->sprite(*text);
        painter->paintInto(screen);
    });
    // A game made later (a new run in the same process) starts without it.
    FlxHooks::onGameCreated(savedOwner, [] { FlxHooks::remove(savedOwner); });
    // Weak, because a strong copy in the timer would keep the text alive, and reported as shown,
    // after its hook had gone. The callback tests expired() first since two empty pointers would
    // compare equal.
    const std::weak_ptr<FlxText> shown = text;
    haxe::Timer::delay(
        [shown] {
            // A later save's line has taken the place: it ends on its own time.
            if (!shown.expired() && savedNote().lock() == shown.lock()) FlxHooks::remove(savedOwner);
        },
        confirmationMs);
}

std::string InGameSaveDialog::shownConfirmation() {
    const auto text = savedNote().lock();
    return text ? text->text() : "";
}

InGameSaveDialog::InGameSaveDialog(const SaveDialogRequest& request, Done done)
    : request_(request), done_(std::move(done)) {
    path_.setText((request.folder / request.fileName).string());
    // The widgets must exist before the hooks are registered, because draw() dereferences them
    // without a check.
    layout();
    FlxHooks::onInput(hookOwner, [this](const std::vector<backend::InputEvent>& events) { onInput(events); });
    FlxHooks::onScreenOverlay(hookOwner, [this](backend::DrawList& screen) { draw(screen); });
    flixel::addons::ui::TextInputSwitch::want(this, true);
}

InGameSaveDialog::~InGameSaveDialog() {
    // The hooks captured this, so they must go before the object does. done_ is not called here:
    // closing the dialog this way gives no answer.
    FlxHooks::remove(hookOwner);
    flixel::addons::ui::TextInputSwitch::want(this, false);
}

// Called once, from the constructor, so positions stay fixed while the dialog is open. On a
// 1280x720 screen the panel lands at (320, 265) and the field at (340, 321), 600 wide.
void InGameSaveDialog::layout() {
    const double screenW = flixel::FlxG::width > 0 ? flixel::FlxG::width : 1280;
    const double screenH = flixel::FlxG::height > 0 ? flixel::FlxG::height : 720;
    panel_ = FlxRect(std::floor((screenW - panelWidth) / 2), std::floor((screenH - panelHeight) / 2),
                     panelWidth, panelHeight);
    field_ = FlxRect(panel_.x + 20, panel_.y + 56, panel_.width - 40, fieldHeight);

    title_ = makeText("Save file", textSize + 4, 0xFFFFFFFF);
    title_->setPosition(panel_.x + 18, panel_.y + 16);
    fieldView_ = std::make_unique<flixel::addons::ui::TextLineView>(makeText("", textSize, 0xFF000000));
    hint_ = makeText("Enter: save     Escape: cancel", textSize - 4, 0xFFB8BED6);
    hint_->setPosition(field_.x, field_.bottom() + 10);
    question_ = makeText("", textSize, 0xFFFFFFFF);
    question_->setPosition(field_.x, field_.bottom() + 8);

    const auto buttonRow = [this](std::vector<std::string> labels) {
        std::vector<Button> row;
        double right = panel_.right() - 20;
        // Places buttons from the right edge inwards, then inserts each at the front so the row
        // still reads left to right. With the panel's right edge at 960, Cancel starts at x 830
        // and Save at 708.
        for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
            Button button{
                *it,
                FlxRect(right - buttonWidth, panel_.bottom() - 20 - buttonHeight, buttonWidth, buttonHeight),
                makeText(*it, textSize, 0xFFFFFFFF)};
            button.text->setPosition(
                button.box.x + std::floor((button.box.width - button.text->width) / 2),
                button.box.y + std::floor((button.box.height - button.text->height) / 2));
            row.insert(row.begin(), button);
            right -= buttonWidth + 12;
        }
        return row;
    };
    mainButtons_ = buttonRow({saveLabel, cancelLabel});
    replaceButtons_ = buttonRow({replaceLabel, backLabel});
}

void InGameSaveDialog::onInput(const std::vector<backend::InputEvent>& events) {
    for (const auto& event : events) {
        // Checked before each event, so whatever follows the answering event in the same batch is
        // dropped.
        if (answered_) return;
        switch (event.type) {
            case backend::InputEventType::KeyDown:
                onKey(event);
                break;
            case backend::InputEventType::KeyUp:
                if (isControlKey(event.key)) controlHeld_ = false;
                break;
            case backend::InputEventType::TextInput:
                // Characters arrive here, not through onKey(), and are dropped while the replace
                // question is up, so the path cannot change under it.
                if (!asking_) path_.type(event.text);
                break;
            case backend::InputEventType::MouseMove:
            case backend::InputEventType::MouseDown:
            case backend::InputEventType::MouseUp:
                onMouse(event);
                break;
            default:
                break;
        }
    }
}

void InGameSaveDialog::onKey(const backend::InputEvent& event) {
    const int key = event.key;
    if (isControlKey(key)) {
        controlHeld_ = true;
    } else if (key == SDLK_a && controlHeld_) {
        if (!asking_) path_.selectAll();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        // Repeats are ignored because Enter changes meaning: holding it on an existing file would
        // first raise the question and then, on the next repeat, press Replace without the player
        // having decided.
        if (!event.repeat) press(asking_ ? replaceLabel : saveLabel);
    } else if (key == SDLK_ESCAPE) {
        // The same holds for Escape: a held key would go Back and then cancel the whole dialog.
        if (!event.repeat) press(asking_ ? backLabel : cancelLabel);
    } else if (!asking_) {
        path_.editKey(key);
    }
}

void InGameSaveDialog::onMouse(const backend::InputEvent& event) {
    // Stored for moves as well, because drawButton() works out the hover colour from the last
    // known position.
    mouseX_ = event.x;
    mouseY_ = event.y;
    if (event.type == backend::InputEventType::MouseMove || event.button != 1) return;
    std::string over;
    for (const auto& button : shownButtons())
        if (button.box.containsPoint(event.x, event.y)) over = button.label;
    if (event.type == backend::InputEventType::MouseDown) {
        // Empty when the press lands outside the buttons, so a later release over one does
        // nothing.
        pressedButton_ = over;
        if (!asking_ && field_.containsPoint(event.x, event.y)) path_.setCaret(fieldView_->caretAt(event.x));
        return;
    }
    // A click counts only when press and release name the same button. If Enter raises the
    // question while the mouse is held on Save, the release falls on Replace, which occupies the
    // same spot, and is ignored because the labels differ.
    const std::string released = std::exchange(pressedButton_, std::string());
    if (!over.empty() && over == released) press(over);
}

void InGameSaveDialog::press(const std::string& label) {
    if (label == saveLabel) {
        confirm();
    } else if (label == cancelLabel) {
        answer(SaveDialogAnswer::cancel());
    } else if (label == replaceLabel) {
        // Replace can be pressed only while asking_ is set, and confirm() fills chosen_ before
        // setting it.
        answer(SaveDialogAnswer::saveTo(chosen_));
    } else if (label == backLabel) {
        // path_ is left alone, so the player returns to the text as typed and can edit it.
        asking_ = false;
    }
}

void InGameSaveDialog::confirm() {
    const std::string typed = path_.text();
    // A path of nothing but spaces and tabs is ignored and the dialog stays open.
    if (typed.find_first_not_of(" \t") == std::string::npos) return;
    chosen_ = SaveLocation::resolveTyped(typed, request_.folder, request_.fileName);
    std::error_code failed;
    // symlink_status() looks at the link itself, so a link whose target is missing still counts as
    // existing and raises the question.
    if (!fs::exists(fs::symlink_status(chosen_, failed))) {
        answer(SaveDialogAnswer::saveTo(chosen_));
        return;
    }
    asking_ = true;
    question_->setText(chosen_.filename().string() + " already exists. Replace it?");
}

void InGameSaveDialog::answer(SaveDialogAnswer answer) {
    // Set before the callback runs, so input or drawing that happens during it already finds the
    // dialog finished.
    answered_ = true;
    if (auto done = std::move(done_)) done(std::move(answer));
}

void InGameSaveDialog::drawButton(const Button& button) {
    const bool over = button.box.containsPoint(mouseX_, mouseY_);
    // The pressed colour needs the pointer still over the button; dragging off shows the plain
    // colour, matching a release that would do nothing.
    const std::uint32_t fill = over && pressedButton_ == button.label ? pressedColor
                               : over                                 ? hoverColor
                                                                      : buttonColor;
    addBox(painter_, button.box, fill);
    painter_.sprite(*button.text);
}

void InGameSaveDialog::draw(backend::DrawList& screen) {
    if (answered_) return;
    painter_.placeOnScreen();
    painter_.box(0, 0, flixel::FlxG::width, flixel::FlxG::height, shade);
    addBox(painter_, panel_, panelColor);
    painter_.sprite(*title_);

    auto& fieldText = fieldView_->display();
    // show() comes before the caretX() calls below, so the selection and caret are measured on the
    // text as displayed in this frame.
    fieldView_->show(path_, field_.x + 4, field_.y + std::floor((field_.height - fieldText.height) / 2),
                     field_.width - 8);
    addBox(painter_, field_, asking_ ? 0xFFB0B0B0 : fieldColor);
    // The highlight covers the whole text or nothing. It ends at the caret, is cut two pixels
    // inside the field, and is painted before the text so the letters stay readable.
    if (path_.allSelected() && !asking_) {
        const double right = std::min(fieldView_->caretX(path_), field_.right() - 2);
        painter_.box(field_.x + 2, field_.y + 3, std::max(0.0, right - field_.x - 2), field_.height - 6,
                     selectionColor);
    }
    painter_.sprite(fieldText);
    // The caret blinks once a second, visible for the first 0.6: a stamp of 12.3 shows it, 12.7
    // hides it.
    const bool caretShown = !asking_ && std::fmod(haxe::Timer::stamp(), 1.0) < 0.6;
    if (caretShown) painter_.box(fieldView_->caretX(path_), field_.y + 4, 1, field_.height - 8, caretColor);
    painter_.sprite(asking_ ? *question_ : *hint_);
    for (const auto& button : shownButtons()) drawButton(button);
    painter_.paintInto(screen);
}

}  // namespace openfl::net
