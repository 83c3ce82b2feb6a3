#include "ui/services/remoteconfig/RemoteConfigUtils.h"

#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/types/JsonContext.h"

namespace quillora::remote_config {
namespace {

/// Receives the parser's events and hands each complete top-level member on; nested values are built as they come.
class MemberStream final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit MemberStream(const RemoteConfigUtils::MemberSink& sink) : _sink(sink) {}

    const std::optional<std::string>& Failure() const { return _failure; }

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t& value) override { return Value(nlohmann::json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(nlohmann::json::object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(nlohmann::json::array()); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        _key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Fail(error.what());
    }

private:
    bool Fail(std::string reason) {
        _failure = std::move(reason);
        return false;
    }

    bool Open(nlohmann::json container) {
        if (_depth == 0) {
            if (!container.is_object()) {
                return Fail("the remote configuration is not a JSON object");
            }
            _depth = 1;
            return true;
        }
        if (_depth >= RemoteConfigUtils::MaxDepth) {
            return Fail(
                fmt::format("the remote configuration is nested deeper than {} levels", RemoteConfigUtils::MaxDepth));
        }
        if (_depth == 1) {
            _member = std::move(container);
            _memberName = _key;
            _open.assign(1, &_member);
        } else {
            _open.push_back(Add(std::move(container)));
        }
        ++_depth;
        return true;
    }

    bool Close() {
        --_depth;
        if (_depth == 0) {
            return true;
        }
        _open.pop_back();
        return _depth == 1 ? Deliver(_memberName, _member) : true;
    }

    bool Value(nlohmann::json value) {
        if (_depth == 0) {
            return Fail("the remote configuration is not a JSON object");
        }
        if (_depth == 1) {
            return Deliver(_key, value);
        }
        Add(std::move(value));
        return true;
    }

    /// Adds to the innermost open container; only ancestors are kept open, so earlier siblings may move.
    nlohmann::json* Add(nlohmann::json value) {
        nlohmann::json& parent = *_open.back();
        if (parent.is_object()) {
            nlohmann::json& slot = parent[_key];
            slot = std::move(value);
            return &slot;
        }
        parent.push_back(std::move(value));
        return &parent.back();
    }

    bool Deliver(const std::string& name, const nlohmann::json& value) {
        std::optional<std::string> problem = _sink(name, value);
        _member = nullptr;
        return problem ? Fail(std::move(*problem)) : true;
    }

    const RemoteConfigUtils::MemberSink& _sink;
    int _depth = 0;
    std::string _key;
    std::string _memberName;
    nlohmann::json _member;
    std::vector<nlohmann::json*> _open;
    std::optional<std::string> _failure;
};

} // namespace

bool RemoteConfigUtils::Apply(std::string_view json, const MemberSink& sink) {
    if (json.empty()) {
        return true;
    }
    MemberStream stream(sink);
    const bool whole = nlohmann::json::sax_parse(json, &stream, nlohmann::json::input_format_t::json, true);
    if (whole && !stream.Failure()) {
        return true;
    }
    engine::Log::Error("{}", FailureMessage);
    engine::Log::Exception(engine::Error(stream.Failure().value_or("the remote configuration could not be read")));
    return false;
}

void RemoteConfigUtils::ApplyRemoteConfig(void* target, const engine::TypeDescription& type, std::string_view json) {
    engine::JsonReader reader;
    reader.refuseNullRecords = true;
    Apply(json, [target, &type, &reader](std::string_view name, const nlohmann::json& value) {
        if (type.FindField(name) == nullptr) {
            return std::optional<std::string>();
        }
        return type.ReadMember(target, name, value, reader);
    });
}

} // namespace quillora::remote_config
