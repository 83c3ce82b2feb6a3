#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AudioClip;

/// The game's sounds by name, from one folder: `<name>.json` is a sound recipe or a music score (a score has
/// "tracks"), rendered once at its first load; `<name>.wav` is a recording. Clips are cached, so every load of a
/// name returns the same clip. `RenderAhead` and `RenderTuneAhead` render them on the worker pool before they are
/// asked for, so that a level's load does not wait for its sounds or its music. Main thread only.
class SoundLibrary {
public:
    explicit SoundLibrary(std::string folder);

    /// The game's one library, over the "sounds" folder of the asset root as it is at the first call.
    static SoundLibrary& Shared();

    /// The clip called `name` (which may name a sub-folder, "ui/tap"), or null when the folder has none of that name
    /// or the name would reach outside the folder. Throws `Error` naming the file and the place of a content fault.
    std::shared_ptr<AudioClip> Load(std::string_view name);
    /// Renders a recipe or a score from its description; `file` names it in errors.
    static std::shared_ptr<AudioClip> Render(const nlohmann::json& description, const std::string& name,
                                             const std::string& file);

    /// Starts rendering every sound recipe of the folder that is neither cached nor already under way on the
    /// worker pool, and notes its scores: a tune takes tens of megabytes, so it renders ahead only once
    /// `RenderTuneAhead` asks for it. `Load` then takes the finished samples, waits for a render that has begun, or
    /// renders at once what no worker has picked up yet; a content fault still reaches the caller of `Load`. The
    /// clips are the ones `Load` would have made, sample for sample.
    void RenderAhead();
    /// Starts the render of a noted score on the worker pool unless it has begun; true while a render of `name`
    /// runs, so that a `Load` of it would wait. A player that may start late (music) calls this until it reads
    /// false, then loads.
    bool RenderTuneAhead(std::string_view name);

    const std::string& Folder() const { return _folder; }
    /// Forgets every cached clip (players keep the clips they hold).
    void Clear() { _clips.clear(); }

private:
    struct AheadRender;

    std::shared_ptr<AudioClip> TakeAhead(std::string_view name, const std::string& clipName);

    std::string _folder;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips;
    std::map<std::string, std::shared_ptr<AheadRender>, std::less<>> _ahead;
};

} // namespace engine
