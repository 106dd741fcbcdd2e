#pragma once

// The rewarded-video service, as the game sees it. A platform supplies its own behind this
// interface; the desktop build has a local one and the tests a scriptable fake. Implementations
// call every callback on the game thread.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace hexaflip {

enum class ShowResult { Finished, Skipped, Failed };

// Settings of one category handed to the service before it starts.
struct MetaData {
    explicit MetaData(std::string category) : Category(std::move(category)) {}
    void Set(const std::string& key, const std::string& value) { Values[key] = value; }

    std::string Category;
    std::map<std::string, std::string> Values;
};

class AdsService {
  public:
    virtual ~AdsService() = default;

    virtual void SetMetaData(const MetaData& metaData) = 0;
    // Starts loading videos for the game with that identifier.
    virtual void Initialize(std::string_view gameId) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    // A video for the placement is on its way, not yet ready; false when none will come.
    virtual bool IsLoading(std::string_view placementId) const {
        (void)placementId;
        return false;
    }
    // Plays a video over the game; `resultCallback` is called once when it closes.
    virtual void Show(std::string_view placementId,
                      std::function<void(ShowResult)> resultCallback) = 0;
};

}  // namespace hexaflip
