/*
 * Finds a sound by name, renders or reads it, and keeps the clip. `Load` tries the cache first,
 * then a render begun or noted by `RenderAhead`, then the files themselves. The two maps belong to
 * the main thread and have no lock; a worker only touches an `AheadRender`, which it shares with
 * the main thread under that object's mutex.
 */
#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <malloc.h>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/async/WorkerPool.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/JsonFields.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesiser.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A name is a relative path of plain parts: nothing that climbs out of the folder or starts at the root.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    // "ui/tap" passes, while "ui/../tap" fails on its middle part and "ui/" on the empty part
    // after the slash.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == "." || part.empty()) {
            return false;
        }
    }
    return true;
}

// `channels` tells which list is filled: `samples` for 1, `tune` for 2.
struct RenderedSound {
    int channels = 1;
    std::vector<float> samples;
    std::vector<std::int16_t> tune; // a score's, in 16 bits
};

std::shared_ptr<AudioClip> MakeClip(const std::string& name, RenderedSound sound) {
    if (sound.channels == 2) {
        return std::make_shared<AudioClip>(name, 2, std::move(sound.tune));
    }
    return std::make_shared<AudioClip>(name, sound.channels, std::move(sound.samples));
}

// Touches nothing shared, so that a worker may run it.
RenderedSound RenderDescription(const nlohmann::json& description, const std::string& file) {
    if (description.is_object() && description.contains("tracks")) {
        return {2, {}, AudioClip::ToSixteenBits(MusicScore::Read(description, file).RenderSamples())};
    }
    JsonFields fields(description, file, "");
    const SoundRecipe recipe = SoundRecipe::Read(fields, false);
    // `SoundRecipe::Read` leaves this check of the top level to its caller.
    fields.RejectUnknown();
    return {1, Synthesiser::RenderSamples(recipe)};
}

} // namespace

// One file's render, claimed by whichever comes first: a worker, or the main thread's `Load` that cannot wait.
struct SoundLibrary::AheadRender {
    // Goes from unclaimed to claimed to done, and never back. `Run` may be called from several
    // threads: the first call renders, the others return at once, perhaps before the result is
    // there.
    explicit AheadRender(std::string path) : file(std::move(path)) {}

    const std::string file;
    bool submitted = false; // main thread only
    std::mutex mutex;
    std::condition_variable finished;
    bool claimed = false;       // guarded by mutex
    bool done = false;          // guarded by mutex
    RenderedSound sound;        // guarded by mutex until done
    std::exception_ptr failure; // guarded by mutex until done

    void Run() {
        {
            // The lock covers only the claim, not the render, so that `IsDone` never holds up the
            // main thread for the length of a render.
            std::lock_guard lock(mutex);
            if (claimed) {
                return;
            }
            claimed = true;
        }
        RenderedSound rendered;
        std::exception_ptr error;
        // An exception is kept for `Take` to rethrow on the caller's thread. `done` is set after a
        // failure too, otherwise `Take` would wait forever.
        try {
            rendered = RenderDescription(JsonFields::ParseFile(file), file);
        } catch (...) {
            error = std::current_exception();
        }
        const bool tune = rendered.channels == 2;
        {
            std::lock_guard lock(mutex);
            sound = std::move(rendered);
            failure = error;
            done = true;
        }
        finished.notify_all();
        if (tune) {
            // A tune's working buffers are tens of megabytes, and the allocator is told to keep freed memory (for
            // the GL driver's sake): hand those pages back now, once.
            malloc_trim(0);
        }
    }

    bool IsDone() {
        std::lock_guard lock(mutex);
        return done;
    }

    // Running first means that a job still queued is rendered here instead of being waited for; if
    // a worker has claimed it, `Run` returns and the wait begins. The samples are moved out, so
    // this works once.
    RenderedSound Take() {
        Run();
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done; });
        if (failure) {
            std::rethrow_exception(failure);
        }
        return std::move(sound);
    }
};

SoundLibrary::SoundLibrary(std::string folder) : _folder(std::move(folder)) {}

SoundLibrary& SoundLibrary::Shared() {
    static SoundLibrary library((Assets::Root() / "sounds").string());
    return library;
}

std::shared_ptr<AudioClip> SoundLibrary::Render(const nlohmann::json& description, const std::string& name,
                                                const std::string& file) {
    return MakeClip(name, RenderDescription(description, file));
}

void SoundLibrary::RenderAhead() {
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code error;
    std::vector<std::pair<std::uintmax_t, std::filesystem::path>> files;
    for (std::filesystem::recursive_directory_iterator entry(_folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".json" && entry->is_regular_file(error)) {
            files.emplace_back(entry->file_size(error), entry->path());
        }
    }
    // Largest files are handed out first; the path settles ties, so the order does not depend on
    // how the folder is listed.
    std::ranges::sort(files, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [size, path] : files) {
        // "ui/tap.json" below the folder becomes "ui/tap", the same key that `Load` looks up.
        std::string name = std::filesystem::path(path).lexically_relative(_folder).replace_extension().generic_string();
        if (!IsPlainName(name) || _clips.contains(name) || _ahead.contains(name)) {
            continue;
        }
        auto render = std::make_shared<AheadRender>(path.string());
        // Scores are entered as well, without being submitted; that entry is what
        // `RenderTuneAhead` finds later.
        _ahead.emplace(name, render);
        bool score = false;
        try {
            // Parsed here only to tell a score from a recipe; `Run` parses the file again for
            // itself.
            const nlohmann::json description = JsonFields::ParseFile(path.string());
            score = description.is_object() && description.contains("tracks");
        } catch (const std::exception&) {
            // Rendered like a recipe, so that its `Load` reports the fault.
        }
        if (!score) {
            RenderTuneAhead(name);
        }
    }
}

bool SoundLibrary::RenderTuneAhead(std::string_view name) {
    const auto ahead = _ahead.find(name);
    // Also the answer once `Load` has taken the render, so a player polling a name that is gone
    // does not wait forever.
    if (ahead == _ahead.end()) {
        return false;
    }
    const std::shared_ptr<AheadRender> render = ahead->second;
    if (!render->submitted) {
        render->submitted = true;
        // The job holds its own pointer, so the render outlives its entry in `_ahead` if `Load`
        // removes that before a worker gets to it.
        WorkerPool::Run([render] { render->Run(); });
    }
    // True while the job is still queued, too.
    return !render->IsDone();
}

std::shared_ptr<AudioClip> SoundLibrary::TakeAhead(std::string_view name, const std::string& clipName) {
    const auto ahead = _ahead.find(name);
    if (ahead == _ahead.end()) {
        return nullptr;
    }
    const std::shared_ptr<AheadRender> render = ahead->second;
    // Erased before `Take`, which may throw: after a failed render the next `Load` reads the file
    // afresh instead of meeting the old error.
    _ahead.erase(ahead);
    return MakeClip(clipName, render->Take());
}

std::shared_ptr<AudioClip> SoundLibrary::Load(std::string_view name) {
    if (const auto cached = _clips.find(name); cached != _clips.end()) {
        return cached->second;
    }
    if (!IsPlainName(name)) {
        Log::Warning("The sound name \"{}\" is no plain name inside the sounds folder.", name);
        return nullptr;
    }
    const std::string base = _folder + "/" + std::string(name);
    const std::string clipName(std::filesystem::path(name).filename().string());
    std::shared_ptr<AudioClip> clip = TakeAhead(name, clipName);
    if (clip == nullptr) {
        std::error_code error;
        // When a name has both files, the description wins over the recording.
        if (std::filesystem::is_regular_file(base + ".json", error)) {
            clip = Render(JsonFields::ParseFile(base + ".json"), clipName, base + ".json");
        } else if (std::filesystem::is_regular_file(base + ".wav", error)) {
            clip = WavFile::Load(base + ".wav", clipName);
        } else {
            // A miss is not cached, so a file added later is found.
            return nullptr;
        }
    }
    // The key is the full name, though the clip itself is called only by the last part: "tap" for
    // "ui/tap". A load that throws never gets here and leaves no entry.
    _clips.emplace(std::string(name), clip);
    return clip;
}

} // namespace engine
