/*
 * Plays sounds through SDL_mixer, either one by one on its 32 channels or as a sequence of parts
 * joined without a gap in the music hook. Loading or creating a sound puts a chunk in the device's
 * format into a map, and both ways of playing look it up there by id. Sequences borrow the chunks'
 * memory and are read on the audio thread, so the hook has to be taken away before that memory or
 * the sequence goes. Channel ids come in two ranges, one for mixer channels and a higher one for
 * sequences, and stopping and querying branch on that.
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/platform/sdl/QuietStandardError.h"

namespace engine {
namespace {

constexpr int MIXER_CHANNELS = 32;
// The largest mixer id is (2^20 - 1) * 32 + 31 = 33554431, well below SEQUENCE_CHANNELS (2^30), so
// the two kinds of id cannot meet.
constexpr uint32_t PLAY_COUNT_LIMIT = 1u << 20;  // keeps ChannelId positive

}  // namespace

// The parts are complete before the hook is set and do not change afterwards, so `previous` may
// point into the vector. From then on the audio thread moves index, position and previous;
// `finished` is atomic because IsPlaying reads it without the mixer's lock.
struct SdlAudioDevice::Sequence {
    struct Part {
        const uint8_t* data = nullptr;
        size_t bytes = 0;
        size_t bodyBytes = 0;  // where the next part starts; the rest rings on over it
    };
    std::vector<Part> parts;
    bool loop = false;
    int volume = SDL_MIX_MAXVOLUME;
    SDL_AudioFormat format = AUDIO_S16SYS;
    size_t index = 0;                // the part playing
    size_t position = 0;             // in its bytes
    const Part* previous = nullptr;  // whose tail sounds over the start of this one
    std::atomic<bool> finished{false};
};

void SdlAudioDevice::MixSequence(void* data, uint8_t* stream, int bytes) {
    auto* sequence = static_cast<Sequence*>(data);
    size_t left = static_cast<size_t>(std::max(bytes, 0));
    while (left > 0 && !sequence->finished) {
        const Sequence::Part& part = sequence->parts[sequence->index];
        // A run stops at the end of the body, so one callback may span several parts. With 512
        // bytes to fill at position 800 of a 1000-byte body, 200 bytes come from this part and 312
        // from the next.
        const size_t run = std::min(left, part.bodyBytes - sequence->position);
        SDL_MixAudioFormat(stream, part.data + sequence->position, sequence->format,
                           static_cast<Uint32>(run), sequence->volume);
        if (const Sequence::Part* before = sequence->previous) {
            // The tail lies behind the previous body and is read at the same position as this
            // part. If 200 tail bytes remain and the run is 312, only the first 200 are mixed over
            // it.
            const size_t tail = before->bytes - before->bodyBytes;
            if (sequence->position < tail) {
                SDL_MixAudioFormat(stream, before->data + before->bodyBytes + sequence->position,
                                   sequence->format,
                                   static_cast<Uint32>(std::min(run, tail - sequence->position)),
                                   sequence->volume);
            }
        }
        stream += run;
        left -= run;
        sequence->position += run;
        if (sequence->position >= part.bodyBytes) {
            // With a single looping part this is the part itself, so its tail sounds over its own
            // next start.
            sequence->previous = &part;
            sequence->position = 0;
            if (++sequence->index == sequence->parts.size()) {
                sequence->index = 0;
                sequence->finished = !sequence->loop;
            }
        }
    }
}

SdlAudioDevice::SdlAudioDevice(bool open) {
    if (!open) {
        return;
    }
    QuietStandardError quiet;  // each sound library tried says why it found no device
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    // Noted before the mixer is opened, so the destructor gives the subsystem back even when a
    // later step fails.
    subsystemStarted_ = true;
    Mix_Init(MIX_INIT_OGG);  // optional: WAV needs no decoder
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        return;
    }
    // Sounds are converted to, and sequences measured in, the format the mixer reports here rather
    // than the one asked for.
    if (Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_) == 0) {
        Mix_CloseAudio();
        return;
    }
    Mix_AllocateChannels(MIXER_CHANNELS);
    plays_.assign(MIXER_CHANNELS, 0);
    open_ = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        // Both the hook and the channels read chunk memory, so both are silenced before the chunks
        // are freed, and the chunks go before the mixer closes.
        StopSequence();
        Mix_HaltChannel(-1);
        for (auto& [id, sound] : sounds_) {
            Mix_FreeChunk(sound.chunk);
        }
        Mix_CloseAudio();
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SoundId SdlAudioDevice::Keep(Sound sound) {
    const SoundId id = nextSound_++;
    sounds_.emplace(id, std::move(sound));
    return id;
}

SoundId SdlAudioDevice::LoadSound(const std::string& path) {
    if (!open_) {
        return 0;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        return 0;
    }
    // Mix_LoadWAV has already converted the file to the device's rate, so for a sequence the
    // body's frames count at that rate.
    return Keep({chunk, {}, deviceRate_});
}

SoundId SdlAudioDevice::CreateSound(const std::vector<int16_t>& samples, int sampleRate,
                                    int channels) {
    if (!open_ || samples.empty() || sampleRate <= 0 || channels < 1 || channels > 8) {
        return 0;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), sampleRate,
                          deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        return 0;
    }
    const size_t bytes = samples.size() * sizeof(int16_t);
    Sound sound;
    sound.sourceRate = sampleRate;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    sound.samples.resize(bytes * std::max(cvt.len_mult, 1));
    std::memcpy(sound.samples.data(), samples.data(), bytes);
    size_t convertedBytes = bytes;
    if (cvt.needed) {
        cvt.buf = sound.samples.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            return 0;
        }
        convertedBytes = static_cast<size_t>(cvt.len_cvt);
    }
    // Cut to the converted size before the chunk is made, because the chunk keeps a bare pointer
    // into this buffer.
    sound.samples.resize(convertedBytes);
    sound.chunk = Mix_QuickLoad_RAW(sound.samples.data(), static_cast<Uint32>(convertedBytes));
    if (sound.chunk == nullptr) {
        return 0;
    }
    // The vector's buffer does not move when the Sound is moved into the map.
    return Keep(std::move(sound));
}

void SdlAudioDevice::DestroySound(SoundId sound) {
    const auto found = sounds_.find(sound);
    if (found == sounds_.end())
        return;
    const uint8_t* data = found->second.chunk->abuf;
    // Parts know their sound only by its memory, hence the comparison of pointers. One match stops
    // the whole sequence, before the hook could read freed samples.
    if (sequence_ && std::any_of(sequence_->parts.begin(), sequence_->parts.end(),
                                 [&](const Sequence::Part& part) { return part.data == data; }))
        StopSequence();
    Mix_FreeChunk(found->second.chunk);  // halts the channels that play it
    sounds_.erase(found);
}

ChannelId SdlAudioDevice::Play(SoundId sound, bool loop, float volume) {
    if (!open_) {
        return -1;
    }
    const auto found = sounds_.find(sound);
    if (found == sounds_.end()) {
        return -1;
    }
    // -1 takes the first free channel; when all are busy the call fails and nothing is cut off.
    const int channel = Mix_PlayChannel(-1, found->second.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= MIXER_CHANNELS) {
        return -1;
    }
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Counting each start makes earlier ids of this channel stale. The second start on channel 3
    // gives 2 * 32 + 3 = 67.
    plays_[channel] = (plays_[channel] + 1) % PLAY_COUNT_LIMIT;
    return static_cast<ChannelId>(plays_[channel] * MIXER_CHANNELS + channel);
}

ChannelId SdlAudioDevice::PlaySequence(const std::vector<SequencePart>& parts, bool loop,
                                       float volume) {
    if (!open_ || parts.empty()) {
        return -1;
    }
    // Built aside, so that a part that is refused leaves the sequence now playing untouched.
    auto sequence = std::make_unique<Sequence>();
    sequence->loop = loop;
    sequence->volume =
        static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME));
    sequence->format = deviceFormat_;
    const size_t frameBytes =
        static_cast<size_t>(SDL_AUDIO_BITSIZE(deviceFormat_) / 8 * deviceChannels_);
    for (const SequencePart& part : parts) {
        const auto found = sounds_.find(part.sound);
        if (found == sounds_.end() || found->second.chunk == nullptr || frameBytes == 0) {
            return -1;
        }
        const Mix_Chunk& chunk = *found->second.chunk;
        // The body in the device's frames, which the samples were converted to.
        const double frames = static_cast<double>(part.bodyFrames) * deviceRate_ /
                              std::max(found->second.sourceRate, 1);
        // Whole frames only, so samples and channels stay aligned, and no more than the chunk
        // holds. A body of 22050 frames made at 22050 Hz becomes 44100 frames on a 44100 Hz
        // device, or 176400 bytes in 16-bit stereo.
        const size_t body = std::min(static_cast<size_t>(std::lround(frames)) * frameBytes,
                                     static_cast<size_t>(chunk.alen) / frameBytes * frameBytes);
        // An empty body would never use up the callback's bytes, and a loop of such parts would
        // spin forever on the audio thread.
        if (body == 0) {
            return -1;
        }
        sequence->parts.push_back({chunk.abuf, chunk.alen, body});
    }
    // The hook lets go of the old sequence before the assignment below could free it.
    StopSequence();
    sequence_ = std::move(sequence);
    Mix_HookMusic(&SdlAudioDevice::MixSequence, sequence_.get());
    sequenceChannel_ = nextSequenceChannel_;
    // Ids run from 2^30 up to INT32_MAX and then start over, staying within the sequences' range.
    nextSequenceChannel_ =
        nextSequenceChannel_ == INT32_MAX ? SEQUENCE_CHANNELS : nextSequenceChannel_ + 1;
    return sequenceChannel_;
}

void SdlAudioDevice::StopSequence() {
    // The hook is swapped under the mixer's lock: once this returns, the old sequence is no
    // longer read.
    Mix_HookMusic(nullptr, nullptr);
    sequence_.reset();
    sequenceChannel_ = -1;
}

// Undoes the packing in Play: 67 gives channel 3 and count 2. Once channel 3 has been started a
// third time the counts differ, and the result is -1.
int SdlAudioDevice::MixerChannel(ChannelId channel) const {
    if (!open_ || channel < 0) {
        return -1;
    }
    const int mixer = channel % MIXER_CHANNELS;
    const uint32_t playCount = static_cast<uint32_t>(channel / MIXER_CHANNELS);
    return plays_[mixer] == playCount ? mixer : -1;
}

void SdlAudioDevice::Stop(ChannelId channel) {
    if (open_ && channel >= SEQUENCE_CHANNELS) {
        // An id from a replaced or stopped sequence no longer matches and is ignored.
        if (channel == sequenceChannel_) {
            StopSequence();
        }
        return;
    }
    const int mixer = MixerChannel(channel);
    if (mixer >= 0) {
        Mix_HaltChannel(mixer);
    }
}

bool SdlAudioDevice::IsPlaying(ChannelId channel) const {
    if (channel >= SEQUENCE_CHANNELS) {
        // A sequence that ran out stays in place until it is stopped or replaced, so `finished`
        // has to be asked as well as the id.
        return open_ && channel == sequenceChannel_ && sequence_ && !sequence_->finished;
    }
    const int mixer = MixerChannel(channel);
    return mixer >= 0 && Mix_Playing(mixer) != 0;
}

}  // namespace engine
