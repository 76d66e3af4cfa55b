/*
 * Reads the old JSON world format by rewriting it as the MessagePack tree that
 * MessagePackWorldReader builds from. ReadStream parses the text into `root_`; BuildWorld has
 * ConvertRoot check the versions and convert the tree, then passes the result on. Converter does
 * the rewriting: keys become short, voxels become arrays read by position, and materials are
 * renumbered in the order faces use them. Unknown properties become warnings, while values of the
 * wrong shape end the conversion. Warnings from both stages gather in `warnings_`.
 */
#include "files/JSONWorldReader.h"

#include <cmath>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "files/MapReadException.h"
#include "files/MessagePackWorldReader.h"

namespace zx {

using Json = nlohmann::json;

struct JSONWorldReader::Document {
    Json json;
};

namespace {

// The greatest depth the parse callback lets through: 64 passes, 65 throws.
constexpr int kMaxJsonDepth = 64;
constexpr const char* kInvalid = "Invalid world file";

/// The English labels that the first versions stored properties under, and their ids today.
const std::map<std::string, std::string, std::less<>>& PropNamesToIds() {
    // Labels must match exactly, case and punctuation included. Several labels share an id, such
    // as "Max distance" and "Distance" for "dis", so the table can't be turned round to get labels
    // from ids.
    static const std::map<std::string, std::string, std::less<>> table = {
        {"Tag", "tag"},
        {"X-Ray?", "xra"},
        {"Health", "hea"},
        {"Sky", "sky"},
        {"Ambient light intensity", "amb"},
        {"Sun intensity", "sin"},
        {"Sun color", "sco"},
        {"Sun pitch", "spi"},
        {"Sun yaw", "sya"},
        {"Fog density", "fdn"},
        {"Fog color", "fco"},
        {"Material", "mat"},
        {"Target", "tar"},
        {"Condition", "con"},
        {"Mode", "fmo"},
        {"Ignore mass?", "ima"},
        {"Stop object first?", "sto"},
        {"Strength", "mag"},
        {"Toward", "dir"},
        {"Amount", "num"},
        {"Rate", "rat"},
        {"Min health", "min"},
        {"Max health", "max"},
        {"Size", "siz"},
        {"Color", "col"},
        {"Intensity", "int"},
        {"Halo?", "hal"},
        {"Speed", "vel"},
        {"Parent", "par"},
        {"Follow rotation?", "fro"},
        {"Density", "den"},
        {"Gravity?", "gra"},
        {"To", "loc"},
        {"Relative to", "rel"},
        {"Filter", "fil"},
        {"Input", "inp"},
        {"Off time", "oft"},
        {"On time", "ont"},
        {"Start on?", "sta"},
        {"Max distance", "dis"},
        {"Distance", "dis"},
        {"Threshold", "thr"},
        {"Inputs", "inp"},
        {"Min velocity", "vel"},
        {"Min angular vel.", "ang"},
        {"Direction", "dir"},
        {"Off input", "ofi"},
        {"On input", "oni"},
    };
    return table;
}

// Marks a value of the wrong type, shape or range. It stays inside this file: ReadStream and
// ConvertRoot catch it and throw MapReadException with it as the cause.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A key of an object; null when absent or JSON null, as old files left values out either way.
const Json* Find(const Json& object, const char* key) {
    // A parent of the wrong type is an error, not an absent key; otherwise a damaged part of the
    // file would be dropped without a word.
    if (!object.is_object()) throw ConversionError(std::string("not an object where ") + key + " was looked for");
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

int Int(const Json& j) {
    if (j.is_number_integer()) {
        // Unsigned values beyond int64 are capped first, and the range check then refuses them.
        // Converted directly, 18446744073709551615 would wrap to -1 and pass.
        int64_t v = j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : j.get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) throw ConversionError("integer out of range");
        return int(v);
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Checked before the cast, since casting a double that doesn't fit an int is undefined.
        // NaN is caught by isfinite, as it would pass both comparisons.
        if (!std::isfinite(d) || d < INT32_MIN || d > INT32_MAX) throw ConversionError("number out of range");
        // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
        return int(d);
    }
    throw ConversionError("not a number");
}

float Float(const Json& j) {
    if (!j.is_number()) throw ConversionError("not a number");
    return j.get<float>();
}

// Returns a reference into the document, not a copy, so it is valid just as long as the JSON value
// it came from. Text does the same.
const Json::array_t& Array(const Json& j) {
    if (!j.is_array()) throw ConversionError("not an array");
    return j.get_ref<const Json::array_t&>();
}

const std::string& Text(const Json& j) {
    if (!j.is_string()) throw ConversionError("not a text");
    return j.get_ref<const std::string&>();
}

MpValue Ints(const Json& j) {
    MpArray out;
    for (const Json& x : Array(j)) out.emplace_back(Int(x));
    return out;
}

MpValue Floats(const Json& j) {
    MpArray out;
    for (const Json& x : Array(j)) out.emplace_back(Float(x));
    return out;
}

// Holds the index tables of one conversion. ConvertRoot makes a new one each time, so numbering
// starts from 0 again.
class Converter {
public:
    explicit Converter(std::vector<std::string>& warnings) : warnings_(warnings) {}

    void World(const Json& world, MpValue& map) {
        if (const Json* s = Find(world, "substances")) {
            MpArray list;
            for (const Json& e : Array(*s)) list.push_back(Entity(e, false));
            map.Set("s", std::move(list));
        }
        if (const Json* g = Find(world, "global")) map.Set("g", Properties(*g, false));
        if (const Json* m = Find(world, "map"))
            if (const Json* voxels = Find(*m, "voxels")) {
                MpArray list;
                for (const Json& v : Array(*voxels)) list.push_back(Voxel(v));
                map.Set("v", std::move(list));
            }
        if (const Json* o = Find(world, "objects")) {
            MpArray list;
            for (const Json& e : Array(*o)) list.push_back(Object(e));
            map.Set("o", std::move(list));
        }
        // After the voxels, whose faces gave out the indices.
        if (const Json* materials = Find(world, "materials")) {
            // Sized by the indices given out, not by the file's list, and filled with empty maps
            // so that an index whose position isn't in the list still has an entry. With faces
            // naming materials 5, 2 and 5, the table has two entries: list[5] at 0 and list[2] at
            // 1. Materials no face uses are left out.
            MpArray table(size_t(materialIndices_.size()), MpValue(MpMap{}));
            MpArray overlays(size_t(overlayIndices_.size()), MpValue(MpMap{}));
            const Json::array_t& list = Array(*materials);
            for (size_t k = 0; k < list.size(); k++) {
                // One material can serve as both base and overlay; it is then converted twice,
                // under an index of its own in each table.
                if (auto it = materialIndices_.find(int64_t(k)); it != materialIndices_.end())
                    table[size_t(it->second)] = Material(list[k]);
                if (auto it = overlayIndices_.find(int64_t(k)); it != overlayIndices_.end())
                    overlays[size_t(it->second)] = Material(list[k]);
            }
            map.Set("m", std::move(table));
            map.Set("n", std::move(overlays));
        }
    }

private:
    MpValue Properties(const Json& obj, bool withName) {
        MpValue map = MpMap{};
        if (withName)
            if (const Json* n = Find(obj, "name")) map.Set("n", Text(*n));
        if (const Json* props = Find(obj, "properties")) {
            MpArray entries;
            for (const Json& entry : Array(*props)) {
                const Json::array_t& e = Array(entry);
                // An entry is an array of label, value and an optional third text. ["Health",
                // "50"] becomes ["hea", "50"].
                if (e.size() < 2) throw ConversionError("a property entry of fewer than two elements");
                const std::string& label = Text(e[0]);
                auto id = PropNamesToIds().find(label);
                if (id == PropNamesToIds().end()) {
                    // An unknown label costs just that property: the rest of the object is still
                    // converted, and the user gets a warning.
                    warnings_.push_back("Unrecognized property: " + label);
                    continue;
                }
                MpArray out{id->second};
                // The values of these two labels are material objects; the others must be text,
                // and Text throws when they aren't. The test uses the old label, not the id.
                if (label == "Material" || label == "Sky")
                    out.push_back(Material(e[1]));
                else
                    out.emplace_back(Text(e[1]));
                if (e.size() > 2) out.emplace_back(Text(e[2]));
                entries.push_back(std::move(out));
            }
            map.Set("p", std::move(entries));
        }
        return map;
    }

    MpValue Entity(const Json& e, bool withName) {
        MpValue map = Properties(e, withName);
        // Sensors and behaviors are converted with their names, whatever `withName` says about the
        // entity itself.
        if (const Json* s = Find(e, "sensor")) map.Set("s", Properties(*s, true));
        if (const Json* b = Find(e, "behaviors")) {
            MpArray list;
            for (const Json& behavior : Array(*b)) list.push_back(Properties(behavior, true));
            map.Set("b", std::move(list));
        }
        if (const Json* id = Find(e, "id")) map.Set("i", Text(*id));
        return map;
    }

    MpValue Object(const Json& e) {
        MpValue map = Entity(e, true);
        if (const Json* at = Find(e, "at")) map.Set("a", Ints(*at));
        if (const Json* r = Find(e, "rotate")) map.Set("r", Float(*r));
        return map;
    }

    MpValue Voxel(const Json& v) {
        const Json* at = Find(v, "at");
        // A voxel without a position becomes an empty array, so the list keeps its length.
        if (!at) return MpArray{};
        MpArray entry{Ints(*at)};
        MpArray faces;
        if (const Json* f = Find(v, "f"))
            for (const Json& face : Array(*f)) faces.push_back(Face(face));
        entry.emplace_back(std::move(faces));
        const Json* s = Find(v, "s");
        const Json* e = Find(v, "e");
        // The entry is read by position: place, faces, the value of "s", edges. When there are
        // edges but no "s", -1 fills the third slot so that the edges still land in the fourth, as
        // in [at, faces, -1, edges]. With neither, the entry ends after the faces.
        if (s)
            entry.emplace_back(Int(*s));
        else if (e)
            entry.emplace_back(-1);
        if (e) {
            MpArray edges;
            for (const Json& edge : Array(*e)) edges.push_back(Edge(edge));
            entry.emplace_back(std::move(edges));
        }
        return entry;
    }

    int Index(const Json* position, std::map<int64_t, int>& indices) {
        if (!position) return -1;
        int k = Int(*position);
        // The size is taken before the insertion, so a new position gets the next free index and a
        // known one keeps its own: 5, 2, 5 give 0, 1, 0. No check against the materials list is
        // made here; a position outside it gets an index too, and World leaves an empty map there.
        auto [it, added] = indices.try_emplace(k, int(indices.size()));
        return it->second;
    }

    MpValue Face(const Json& f) {
        const Json* i = Find(f, "i");
        if (!i) return MpArray{};
        int faceI = Int(*i);
        // The trimming loop below drops -1 from the end and relies on this first element to stop
        // it. A face index of -1 would let it empty the array and then call back() on nothing.
        if (faceI == -1) throw ConversionError("a face index of -1");
        // Trailing -1 values are trimmed to keep entries short, but those in the middle hold their
        // place. Face 3 without material or overlay becomes [3]; with just an overlay, the first
        // one met, it becomes [3, -1, 0].
        MpArray entry{faceI, Index(Find(f, "mat"), materialIndices_), Index(Find(f, "over"), overlayIndices_)};
        if (const Json* o = Find(f, "orient")) entry.emplace_back(Int(*o));
        while (entry.back().IsInt() && entry.back().AsInt64() == -1) entry.pop_back();
        return entry;
    }

    MpValue Edge(const Json& e) {
        const Json* i = Find(e, "i");
        if (!i) return MpArray{};
        MpArray entry{Int(*i)};
        if (const Json* b = Find(e, "bevel")) entry.emplace_back(Int(*b));
        return entry;
    }

    MpValue Material(const Json& m) {
        MpValue map = MpMap{};
        if (const Json* n = Find(m, "name")) map.Set("n", Text(*n));
        if (const Json* mode = Find(m, "mode")) map.Set("m", Text(*mode));
        if (const Json* c = Find(m, "color")) map.Set("c", Floats(*c));
        return map;
    }

    // Refers to the reader's own list, so warnings added before a conversion fails are kept there.
    std::vector<std::string>& warnings_;
    // Positions in "materials" to indices of the converted tables, given out as faces meet them.
    std::map<int64_t, int> materialIndices_, overlayIndices_;
};

}  // namespace

JSONWorldReader::JSONWorldReader(WorldFileContext context) : context_(std::move(context)) {}
// Defined here because destroying `root_` needs the complete Document, which this file defines.
JSONWorldReader::~JSONWorldReader() = default;

void JSONWorldReader::ReadStream(std::istream& stream) {
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        if (stream.bad()) throw std::runtime_error("the stream could not be read");
    } catch (...) {
        throw MapReadException("An error occurred while reading the file", std::current_exception());
    }
    // Replaced before parsing, so after a failed parse it holds JSON null rather than the previous
    // document, and ConvertRoot refuses it.
    root_ = std::make_unique<Document>();
    try {
        // Deeper documents are refused while they are parsed, before they can exhaust the stack.
        Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxJsonDepth) throw ConversionError("JSON nested too deep");
            return true;
        };
        root_->json = Json::parse(text, limit);
    } catch (...) {
        throw MapReadException(kInvalid, std::current_exception());
    }
}

MpValue JSONWorldReader::ConvertRoot() {
    static const Json none;
    // Without an earlier ReadStream this is JSON null, which the next check rejects like a file
    // whose root isn't an object.
    const Json& root = root_ ? root_->json : none;
    if (!root.is_object()) throw MapReadException(kInvalid);
    const Json* writer = Find(root, "writerVersion");
    const Json* minReader = Find(root, "minReaderVersion");
    if (!writer || !minReader) throw MapReadException(kInvalid);
    MpValue map = MpMap{};
    try {
        // The version decides before any of the world is converted, so an unsupported file gets
        // the message about its version and not one about some value in it.
        int r = Int(*minReader);
        if (r < MIN_INPUT_VERSION)
            throw MapReadException(
                "This file was created with an old (beta) version of the app and can no longer be read.");
        if (r > MAX_INPUT_VERSION) throw MapReadException(kInvalid);
        map.Set("w", Int(*writer));
        map.Set("r", r);
        if (const Json* camera = Find(root, "camera")) {
            MpValue c = MpMap{};
            if (const Json* pan = Find(*camera, "pan")) c.Set("p", Floats(*pan));
            if (const Json* rotate = Find(*camera, "rotate")) c.Set("r", Floats(*rotate));
            if (const Json* scale = Find(*camera, "scale")) c.Set("s", Float(*scale));
            map.Set("c", std::move(c));
        }
        if (const Json* world = Find(root, "world")) Converter(warnings_).World(*world, map);
    } catch (const MapReadException&) {
        // Passed on unchanged, so that the version messages above aren't replaced by the general
        // one below.
        throw;
    } catch (...) {
        throw MapReadException("Error converting world file", std::current_exception());
    }
    return map;
}

std::vector<std::string> JSONWorldReader::BuildWorld(SceneObject* cameraPivot, VoxelArray& voxelArray, bool editor) {
    MessagePackWorldReader reader(context_);
    // The whole file is converted before the scene is touched, so one that can't be converted
    // throws with `voxelArray` and `cameraPivot` unchanged.
    reader.UseMessagePackObject(ConvertRoot());
    std::vector<std::string> built = reader.BuildWorld(cameraPivot, voxelArray, editor);
    // ConvertRoot has already put its warnings in the list, so those of the conversion come before
    // those of the build.
    warnings_.insert(warnings_.end(), built.begin(), built.end());
    return warnings_;
}

}  // namespace zx
