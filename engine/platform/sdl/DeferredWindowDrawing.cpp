#include "engine/platform/sdl/DeferredWindowDrawing.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

// An id no drawing gives out: they count up from 1.
constexpr TextureId NO_SUCH_TEXTURE = std::numeric_limits<TextureId>::max();

}  // namespace

DeferredWindowDrawing::DeferredWindowDrawing(Size sizeBeforeChoice, Choose choose)
    : sizeBeforeChoice_(std::move(sizeBeforeChoice)), choose_(std::move(choose)) {}

bool DeferredWindowDrawing::DrawableSize(int& width, int& height) const {
    return chosen_ ? chosen_->DrawableSize(width, height) : sizeBeforeChoice_(width, height);
}

TextureId DeferredWindowDrawing::CreateTexture(const Image& image) {
    const TextureId id = nextTexture_++;
    chosenIds_.resize(id + 1, 0);
    if (chosen_) {
        chosenIds_[id] = chosen_->CreateTexture(image);
    } else {
        waiting_.emplace(id, image);
    }
    return id;
}

void DeferredWindowDrawing::DestroyTexture(TextureId texture) {
    if (!chosen_) {
        waiting_.erase(texture);
        return;
    }
    if (texture < chosenIds_.size() && chosenIds_[texture] != 0) {
        chosen_->DestroyTexture(std::exchange(chosenIds_[texture], 0));
    }
}

void DeferredWindowDrawing::ChooseNow() {
    chosen_ = choose_();
    choose_ = nullptr;
    // In the order they were made, as a drawing that numbers its own would have seen them.
    std::vector<TextureId> ids;
    ids.reserve(waiting_.size());
    for (const auto& [id, image] : waiting_) {
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    for (const TextureId id : ids) {
        chosenIds_[id] = chosen_->CreateTexture(waiting_.at(id));
    }
    waiting_.clear();
}

void DeferredWindowDrawing::Show(Color clear, const std::vector<DrawQuad>& quads) {
    if (!chosen_) {
        ChooseNow();
    }
    translated_.assign(quads.begin(), quads.end());
    for (DrawQuad& quad : translated_) {
        if (quad.texture == 0) {
            continue;  // a plain rectangle
        }
        const TextureId chosen = quad.texture < chosenIds_.size() ? chosenIds_[quad.texture] : 0;
        // A texture unknown here stays unknown there: the drawing skips it as it would have.
        quad.texture = chosen != 0 ? chosen : NO_SUCH_TEXTURE;
    }
    chosen_->Show(clear, translated_);
}

bool DeferredWindowDrawing::ShowAgain() {
    return chosen_ ? chosen_->ShowAgain() : true;  // nothing shown yet, nothing lost
}

std::optional<Image> DeferredWindowDrawing::LastFrame() {
    return chosen_ ? chosen_->LastFrame() : std::nullopt;
}

}  // namespace engine
