/*	Conversion of a project into boxes and rectangles; the X3D and glTF writers. */
#include "X3D_VallornGeometrie.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <locale>
#include <set>
#include <sstream>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <VALLORN_AssignmentOperations.h>
#include <VALLORN_Project.h>

namespace X3DMessages {
// Turns a project's assignments into coloured boxes and rectangles in metres and writes them as
// X3D and glTF text. convertV6pToX3D has to run before the two writers: it clears and refills the
// vectors that createX3DString and createGltfString read, and both write materials and interfaces
// but no conditions. Outputs take their own path through collectOutputs and buildOutputOverlay,
// which read the project directly and need no conversion first. Element ranges become coordinates
// in startAndExtent, and a range outside the grid ends in an exception.
const char * const INDEX_OUT_OF_RANGE = "Index is out of Range.";
const char * const NO_MATERIAL = "No material available!";
}

namespace {

using VALLORN::Assignment;

/*! Colour windows (hue base and range, saturation base and range, value base and range). */
struct ColorWindow { unsigned int hb, hr, sb, sr, vb, vr; };
// A hue is the base plus a remainder below the range, so contact conditions get 18 to 59 degrees,
// initial conditions 190 to 244 and field conditions 320 to 354. For saturation and value, base
// plus range must not exceed 256, because hsvToColor divides by 255 without clamping.
const ColorWindow INTERFACE_COLORS = { 0, 360, 140, 70, 170, 70 };
const ColorWindow CONTACT_COLORS = { 18, 42, 175, 45, 195, 40 };
const ColorWindow INITIAL_COLORS = { 190, 55, 150, 55, 185, 45 };
const ColorWindow FIELD_COLORS = { 320, 35, 155, 65, 195, 45 };
const ColorWindow OUTPUT_COLORS = { 40, 35, 170, 55, 205, 35 };

KOR::Color windowColor(const std::string & name, const ColorWindow & w) {
	return colorFromName(name, w.hb, w.hr, w.sb, w.sr, w.vb, w.vr);
}

/*! Condition boxes sit inside the material boxes: 2 % for initial, 3 % for field conditions. */
const double INITIAL_INSET = 0.02;
// The two fractions differ so that an initial and a field condition on the same elements do not
// share faces, which would flicker when drawn.
const double FIELD_INSET = 0.03;

/*! The literal angles of the side rectangles (radians). */
const double ANGLE_90 = 1.57;
const double ANGLE_180 = 3.14;
// Both writers read the angle from the rectangle, so a change to these constants turns the plates
// in the X3D and the glTF document alike.
const double ANGLE_270 = 4.71;

/*! Thickness of an interface plate in the glTF document (m). */
const double GLTF_PLATE_THICKNESS = 0.001;

/*! Throws the out-of-grid error naming the assignment. */
[[noreturn]] void throwOutOfGrid(const Assignment & a, const char * funcId) {
	throw KOR::Exception(KOR::FormatText("%1 Assignment '%2' with range %3 lies outside the grid.")
						 .arg(X3DMessages::INDEX_OUT_OF_RANGE).arg(a.m_reference).arg(a.m_range.toString()), funcId);
}

/*! Start coordinate and extent of [first, last] of a step vector; false for indices outside. */
bool startAndExtent(const std::vector<double> & s, unsigned int first, unsigned int last, double & start, double & extent) {
	// Both ends are checked before anything is written, so start and extent stay untouched on
	// failure. This also rejects every range on an empty step vector.
	if (first >= s.size() || last >= s.size())
		return false;
	// The last index is inclusive: for steps 0.1, 0.2, 0.3 and the range 1 to 2 the start is 0.1
	// and the extent 0.2 + 0.3 = 0.5.
	start = 0;
	for (unsigned int i = 0; i < first; ++i)
		start += s[i];
	extent = 0;
	for (unsigned int i = first; i <= last; ++i)
		extent += s[i];
	return true;
}

void inset(X3D_VallornGeometrie::Box & b, double f) {
	for (int i = 0; i < 3; ++i) {
		// The box shrinks by d on both sides and so keeps its centre: an edge of 0.1 m with f =
		// 0.02 moves in by 0.002 and becomes 0.096 m long. The quarter limit keeps at least half
		// of the edge for larger fractions, and the floor of 0.001 m keeps the size positive.
		const double d = std::min(b.size[i] * f, b.size[i] * 0.25);
		b.origin[i] += d;
		b.size[i] = std::max(b.size[i] - 2 * d, 0.001);
	}
}

double totalLength(const std::vector<double> & s) {
	double l = 0;
	for (double v : s)
		l += v;
	return l;
}

/*! X3D number: general notation, six significant digits, C locale. */
std::string num(double v) {
	std::ostringstream o;
	// With a global locale that writes decimal commas or digit grouping, the space-separated
	// number lists of the X3D attributes would become unreadable.
	o.imbue(std::locale::classic());
	o << v;
	return o.str();
}

std::string xmlEscaped(const std::string & s) {
	std::string r;
	r.reserve(s.size());
	// Each input character is looked at once, so the ampersands of the inserted entities are not
	// escaped again.
	for (char c : s) {
		switch (c) {
			case '&': r += "&amp;"; break;
			case '<': r += "&lt;"; break;
			case '>': r += "&gt;"; break;
			case '\'': r += "&apos;"; break;
			case '"': r += "&quot;"; break;
			default: r += c;
		}
	}
	return r;
}

/*! Unique ids of the names of one kind; ids already taken (also by another kind) get "_2", "_3". */
class IdTable {
public:
	/*! The id of the name, made on first use. */
	const std::string & id(const std::string & name) {
		auto it = m_ids.find(name);
		if (it != m_ids.end())
			return it->second;
		// Different names can share a base, because x3dIdFromName maps many characters to an
		// underscore: "a b" gets "a_b", and a later "a_b" gets "a_b_2". Ids therefore depend on
		// the order in which names are first asked for.
		const std::string base = x3dIdFromName(name);
		std::string candidate = base;
		for (int n = 2; m_taken->count(candidate) != 0; ++n)
			candidate = base + "_" + std::to_string(n);
		m_taken->insert(candidate);
		return m_ids.emplace(name, candidate).first->second;
	}
	bool has(const std::string & name) const { return m_ids.count(name) != 0; }
	explicit IdTable(std::set<std::string> & taken) : m_taken(&taken) {}
private:
	std::map<std::string, std::string>	m_ids;
	// Shared by several tables and not owned: the set must outlive each of them.
	std::set<std::string> *				m_taken;
};

const char * const X3D_HEAD =
	"<?xml version='1.0' encoding='UTF-8'?>\n"
	"<!DOCTYPE X3D PUBLIC \"ISO//Web3D//DTD X3D 3.3//EN\" \"http://www.web3d.org/specifications/x3d-3.3.dtd\">\n"
	"<!-- ReadMe\n"
	"\xC3\x84nderung der Materialfarbe ist mit diffuseColor m\xC3\xB6glich.\n"
	"Dabei wird der Rot Gr\xC3\xBCn Blauwert im Bereich [0..1] angegeben.\n"
	"Durchsuchen nach DEF='...' ermittelt schnell alle Materialien.\n"
	"Die Transparenz kann ebenso mit transparency umgestellt werden [0..1].\n"
	"0 entspricht komplett opak; 1 entspricht komplett transparent.\n"
	"-->\n"
	"<X3D profile='Interchange' version='3.3'>\n"
	"<head>\n"
	"<component name='Geometry2D' level='1'/>\n"
	"</head>\n"
	"<Scene>\n"
	"<!-- Coordinate system begin-->\n"
	"<!-- X-Axis -->\n"
	"<Transform translation='0.05 0 0' rotation='0 0 1 1.571'>\n"
	"  <Shape>\n"
	"    <Appearance>\n"
	"      <Material diffuseColor='1 0 0' />\n"
	"    </Appearance>\n"
	"    <Cylinder radius='0.01' height='0.1' />\n"
	"  </Shape>\n"
	"</Transform>\n"
	"<!-- Y-Axis -->\n"
	"<Transform translation='0 0.05 0'>\n"
	"  <Shape>\n"
	"    <Appearance>\n"
	"      <Material diffuseColor='0 1 0' />\n"
	"    </Appearance>\n"
	"    <Cylinder radius='0.01' height='0.1' />\n"
	"  </Shape>\n"
	"</Transform>\n"
	"<!-- Z-Axis -->\n"
	"<Transform translation='0 0 0.05' rotation='1 0 0 4.712'>\n"
	"  <Shape>\n"
	"    <Appearance>\n"
	"      <Material diffuseColor='0 0 1' />\n"
	"    </Appearance>\n"
	"    <Cylinder radius='0.01' height='0.1' />\n"
	"  </Shape>\n"
	"</Transform>\n"
	"<!-- Coordinate system end-->\n"
	"\n"
	"<!-- Voxel Section -->\n";

// *** glTF buffer: one unit cube, four vertices per face ***

const float CUBE_POSITIONS[24][3] = {
	{ -0.5f, -0.5f, 0.5f }, { 0.5f, -0.5f, 0.5f }, { 0.5f, 0.5f, 0.5f }, { -0.5f, 0.5f, 0.5f },
	{ -0.5f, -0.5f, -0.5f }, { -0.5f, 0.5f, -0.5f }, { 0.5f, 0.5f, -0.5f }, { 0.5f, -0.5f, -0.5f },
	{ -0.5f, 0.5f, -0.5f }, { -0.5f, 0.5f, 0.5f }, { 0.5f, 0.5f, 0.5f }, { 0.5f, 0.5f, -0.5f },
	{ -0.5f, -0.5f, -0.5f }, { 0.5f, -0.5f, -0.5f }, { 0.5f, -0.5f, 0.5f }, { -0.5f, -0.5f, 0.5f },
	{ 0.5f, -0.5f, -0.5f }, { 0.5f, 0.5f, -0.5f }, { 0.5f, 0.5f, 0.5f }, { 0.5f, -0.5f, 0.5f },
	{ -0.5f, -0.5f, -0.5f }, { -0.5f, -0.5f, 0.5f }, { -0.5f, 0.5f, 0.5f }, { -0.5f, 0.5f, -0.5f }
};
// One normal per group of four vertices in CUBE_POSITIONS, in the same order (+z, -z, +y, -y, +x,
// -x). Reordering one table without the other would light the faces wrongly.
const float FACE_NORMALS[6][3] = { { 0, 0, 1 }, { 0, 0, -1 }, { 0, 1, 0 }, { 0, -1, 0 }, { 1, 0, 0 }, { -1, 0, 0 } };

void appendLE32(QByteArray & b, float f) {
	// The bit pattern is copied out and split by shifts, so the bytes come out little-endian, as
	// glTF demands, on any host: 1.0f gives 00 00 80 3f.
	std::uint32_t u;
	std::memcpy(&u, &f, 4);
	for (int i = 0; i < 4; ++i)
		b.append(static_cast<char>((u >> (8 * i)) & 0xff));
}

void appendLE16(QByteArray & b, std::uint16_t u) {
	b.append(static_cast<char>(u & 0xff));
	b.append(static_cast<char>((u >> 8) & 0xff));
}

QJsonArray jsonArray(std::initializer_list<double> values) {
	QJsonArray a;
	for (double v : values)
		a.append(v);
	return a;
}

// The numbers 0, 1 and 2 are positions in the accessor array that createGltfString builds, so they
// must follow its order. All meshes share the one cube; a mesh of its own per name is needed
// because glTF ties the material to the mesh primitive.
QJsonObject gltfMesh(const std::string & name, int material) {
	QJsonObject primitive{
		{ "attributes", QJsonObject{ { "POSITION", 0 }, { "NORMAL", 1 } } },
		{ "indices", 2 },
		{ "material", material } };
	return QJsonObject{ { "name", QString::fromStdString(name) }, { "primitives", QJsonArray{ primitive } } };
}

// Metallic 0 and roughness 1 give a matt surface that shows the plain base colour; left out,
// metallic would default to 1.
QJsonObject pbr(double r, double g, double b, double a) {
	return QJsonObject{ { "baseColorFactor", jsonArray({ r, g, b, a }) }, { "metallicFactor", 0 }, { "roughnessFactor", 1 } };
}

} // namespace


// *** Free functions ***

double getDistance(std::vector<double> steps, std::size_t index) {
	// The index names an element, not a grid line, so the index equal to the number of steps is
	// rejected too. The sum covers the steps before it: for 0.1, 0.2, 0.3 and index 2 it is 0.3.
	if (index >= steps.size())
		throw KOR::Exception(KOR::FormatText(X3DMessages::INDEX_OUT_OF_RANGE), "[getDistance]");
	double d = 0;
	for (std::size_t i = 0; i < index; ++i)
		d += steps[i];
	return d;
}


std::vector<double> stepsInMetres(const KOR::UnitVector & steps) {
	// The conversion works on a copy, so the project keeps the unit its user chose.
	KOR::UnitVector v(steps);
	v.convert(KOR::Unit("m"));
	return v.m_values;
}


X3D_VallornGeometrie::Box makeBox(const Assignment & a, const std::vector<double> & x, const std::vector<double> & y,
								  const std::vector<double> & z, const KOR::Color & color)
{
	// Left to right runs along x, bottom to top along y and back to front along z, each from
	// coordinate 0 at the first element. The origin is the corner with the smallest coordinates,
	// not the centre; the writers add half the size where a format wants the centre.
	const VALLORN::Range & r = a.m_range;
	X3D_VallornGeometrie::Box b;
	if (!startAndExtent(x, r.m_left, r.m_right, b.origin[0], b.size[0]) ||
		!startAndExtent(y, r.m_bottom, r.m_top, b.origin[1], b.size[1]) ||
		!startAndExtent(z, r.m_back, r.m_front, b.origin[2], b.size[2]))
		throwOutOfGrid(a, "[makeBox]");
	b.color = color;
	b.firstElement = { r.m_left, r.m_bottom, r.m_back };
	b.name = a.m_reference;
	return b;
}


X3D_VallornGeometrie::Rectangle makeRectangle(const Assignment & a, const std::vector<double> & x,
											  const std::vector<double> & y, const std::vector<double> & z,
											  const KOR::Color & color)
{
	const VALLORN::Range & r = a.m_range;
	X3D_VallornGeometrie::Rectangle rect;
	rect.name = a.m_reference;
	rect.color = color;
	double d[3];
	if (!startAndExtent(x, r.m_left, r.m_right, rect.origin[0], d[0]) ||
		!startAndExtent(y, r.m_bottom, r.m_top, rect.origin[1], d[1]) ||
		!startAndExtent(z, r.m_back, r.m_front, rect.origin[2], d[2]))
		throwOutOfGrid(a, "[makeRectangle]");
	// A rectangle starts in the xy plane with one corner at zero, w along x and h along y. It is
	// then rotated about that corner, and the corner is placed at origin plus offset.
	auto set = [&rect](double w, double h, double ox, double oy, double oz, double ax, double ay, double az, double angle) {
		rect.size[0] = w; rect.size[1] = h; rect.size[2] = 0;
		rect.offset[0] = ox; rect.offset[1] = oy; rect.offset[2] = oz;
		rect.rotationAxis[0] = ax; rect.rotationAxis[1] = ay; rect.rotationAxis[2] = az;
		rect.rotationAngle = angle;
	};
	// Each offset picks the corner from which the rotated rectangle covers its side exactly. On
	// the right side the turn by 90 degrees about y sends the width towards -z, so the corner
	// starts at the front, at d[2]; on the left side 270 degrees send it towards +z, so the offset
	// is zero. In all six cases the rectangle's own +z direction ends up pointing out of the
	// range.
	switch (a.m_location) {
		case Assignment::AL_Left:	set(d[2], d[1], 0, 0, 0, 0, 1, 0, ANGLE_270); break;
		case Assignment::AL_Right:	set(d[2], d[1], d[0], 0, d[2], 0, 1, 0, ANGLE_90); break;
		case Assignment::AL_Bottom:	set(d[0], d[2], 0, 0, 0, 1, 0, 0, ANGLE_90); break;
		case Assignment::AL_Top:	set(d[0], d[2], 0, d[1], d[2], 1, 0, 0, ANGLE_270); break;
		case Assignment::AL_Back:	set(d[0], d[1], 0, d[1], 0, 1, 0, 0, ANGLE_180); break;
		case Assignment::AL_Front:	set(d[0], d[1], 0, 0, d[2], 1, 0, 0, 0); break;
		default: break;
	}
	return rect;
}


KOR::Color hsvToColor(unsigned int hue, unsigned int saturation, unsigned int value) {
	// The integer part of H selects one of six sectors of the colour circle and f is the position
	// inside it. Hue 120 with full saturation and value gives sector 2, f = 0 and p = t = 0, thus
	// pure green. The remainder by 6 brings hue 360 back to red.
	const double H = hue / 60.0;
	const double i = std::floor(H);
	const double f = H - i;
	const double v = value / 255.0;
	const double s = saturation / 255.0;
	const double p = v * (1 - s);
	const double q = v * (1 - f * s);
	const double t = v * (1 - (1 - f) * s);
	double rgb[3];
	switch (static_cast<long long>(i) % 6) {
		case 0: rgb[0] = v; rgb[1] = t; rgb[2] = p; break;
		case 1: rgb[0] = q; rgb[1] = v; rgb[2] = p; break;
		case 2: rgb[0] = p; rgb[1] = v; rgb[2] = t; break;
		case 3: rgb[0] = p; rgb[1] = q; rgb[2] = v; break;
		case 4: rgb[0] = t; rgb[1] = p; rgb[2] = v; break;
		default: rgb[0] = v; rgb[1] = p; rgb[2] = q; break;
	}
	KOR::Color c;
	// The cast cuts off the fraction, so 127.5 becomes 127.
	c.m_red = static_cast<int>(rgb[0] * 255);
	c.m_green = static_cast<int>(rgb[1] * 255);
	c.m_blue = static_cast<int>(rgb[2] * 255);
	c.m_alpha = 255;
	c.m_name.clear();
	return c;
}


KOR::Color colorFromName(const std::string & name, unsigned int hueBase, unsigned int hueRange,
						 unsigned int saturationBase, unsigned int saturationRange,
						 unsigned int valueBase, unsigned int valueRange)
{
	// A 64-bit FNV-1a hash, written out here because std::hash may differ between libraries: a
	// name keeps its colour on every platform and in every run.
	std::uint64_t h = 0xcbf29ce484222325ull;
	// Read as unsigned, since a signed char would extend its sign into the upper hash bits for
	// non-ASCII bytes and make the colour depend on the compiler.
	for (unsigned char c : name) {
		h ^= c;
		h *= 0x100000001b3ull;
	}
	// A range of 0 or 1 means a fixed value; without this a range of 0 would divide by zero.
	const std::uint64_t hr = hueRange < 2 ? 1 : hueRange;
	const std::uint64_t sr = saturationRange < 2 ? 1 : saturationRange;
	const std::uint64_t vr = valueRange < 2 ? 1 : valueRange;
	const unsigned int hue = static_cast<unsigned int>((h % hr + hueBase) % 360);
	// Dividing by 360, and below by 25200 (360 times 70), takes other parts of the hash than the
	// hue does, so two names with the same hue can still differ in saturation or value.
	const unsigned int sat = saturationBase + static_cast<unsigned int>((h / 360) % sr);
	const unsigned int val = valueBase + static_cast<unsigned int>((h / 25200) % vr);
	return hsvToColor(hue, sat, val);
}


std::string x3dIdFromName(const std::string & name) {
	std::string id;
	for (char c : name) {
		// The test works on bytes with fixed ASCII ranges, independent of the locale; an umlaut in
		// UTF-8 becomes two underscores.
		const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
		id += keep ? c : '_';
	}
	// An XML id must not start with a digit or a hyphen, nor be empty: "2 a" becomes "_2_a" and an
	// empty name "_".
	if (id.empty() || (id[0] >= '0' && id[0] <= '9') || id[0] == '-')
		id.insert(id.begin(), '_');
	return id;
}


// *** X3D_VallornGeometrie ***

void X3D_VallornGeometrie::convertV6pToX3D(const VALLORN::Project & project) {
	const char * const FUNC_ID = "[X3D_VallornGeometrie::convertV6pToX3D]";
	KOR::message("Converting geometry to x3d data structures\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	// Everything derived from an earlier project goes first, the finished texts included, so that
	// they cannot outlive their geometry. The outputs stay, as collectOutputs replaces them. If an
	// exception ends the conversion, the vectors hold what was converted up to then.
	materialBoxes.clear();
	interfaceRects.clear();
	initialConditionBoxes.clear();
	fieldConditionBoxes.clear();
	contactConditionRects.clear();
	materialUseCount.clear();
	x3dText.clear();
	gltfText.clear();

	const std::vector<double> x = stepsInMetres(project.discretization.m_xSteps);
	const std::vector<double> y = stepsInMetres(project.discretization.m_ySteps);
	const std::vector<double> z = stepsInMetres(project.discretization.m_zSteps);
	const std::vector<Assignment> & own = project.assignments.m_assignments;
	const std::vector<VALLORN::MaterialReference> & refs = project.materials.m_materialReferences;

	// Materials come from the simplified assignment list, while the loop further down takes the
	// conditions and interfaces from the project's own list.
	for (const Assignment & a : VALLORN::simplifyAssignmentBoxes(own)) {
		if (a.m_type != Assignment::AT_Material || a.m_location != Assignment::AL_Element)
			continue;
		materialUseCount.emplace(a.m_reference, 0);
		KOR::Color color;
		// VOID is a reserved name that needs no entry among the project's materials and is drawn
		// black. For other names the first reference with that name supplies the colour, and a
		// missing one stops the conversion.
		if (a.m_reference == "VOID") {
			color.m_red = color.m_green = color.m_blue = 0;
			color.m_alpha = 255;
		}
		else {
			auto it = std::find_if(refs.begin(), refs.end(),
								   [&a](const VALLORN::MaterialReference & m) { return m.m_name == a.m_reference; });
			if (it == refs.end())
				throw KOR::Exception(KOR::FormatText("%1 Material '%2' is not defined in the project.")
									 .arg(X3DMessages::NO_MATERIAL).arg(a.m_reference), "X3D_VallornGeometrie::test");
			color = it->m_color;
		}
		materialBoxes.push_back(makeBox(a, x, y, z, color));
	}

	for (const Assignment & a : own) {
		switch (a.m_type) {
			case Assignment::AT_Interface:
				interfaceRects.push_back(makeRectangle(a, x, y, z, windowColor(a.m_reference, INTERFACE_COLORS)));
				break;
			case Assignment::AT_ContactCondition:
				contactConditionRects.push_back(makeRectangle(a, x, y, z, windowColor(a.m_reference, CONTACT_COLORS)));
				break;
			case Assignment::AT_InitialCondition:
				if (a.m_location == Assignment::AL_Element) {
					Box b = makeBox(a, x, y, z, windowColor(a.m_reference, INITIAL_COLORS));
					// Inset only after makeBox, which must work with exact grid coordinates.
					inset(b, INITIAL_INSET);
					initialConditionBoxes.push_back(b);
				}
				break;
			case Assignment::AT_FieldCondition:
				if (a.m_location == Assignment::AL_Element) {
					Box b = makeBox(a, x, y, z, windowColor(a.m_reference, FIELD_COLORS));
					inset(b, FIELD_INSET);
					fieldConditionBoxes.push_back(b);
				}
				break;
			default: break;
		}
	}
}


void X3D_VallornGeometrie::collectOutputs(const VALLORN::Project & project) {
	outputs.clear();
	// The key joins name and kind, so a name used on two sides and one element yields two entries,
	// ("T", 0, 1) and ("T", 1, 2). The map also sorts them by name and then by kind.
	std::map<std::pair<std::string, int>, int> counts;
	for (const Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != Assignment::AT_Output)
			continue;
		// Whatever is neither an element nor a coordinate counts as a side; buildOutputOverlay
		// relies on the same numbering.
		const int kind = a.m_location == Assignment::AL_Element ? 0 : a.m_location == Assignment::AL_Coordinate ? 2 : 1;
		++counts[std::make_pair(a.m_reference, kind)];
	}
	for (const auto & c : counts)
		outputs.push_back(OutputEntry{ c.first.first, c.first.second, c.second });
}


X3D_VallornGeometrie::OutputOverlay X3D_VallornGeometrie::buildOutputOverlay(const VALLORN::Project & project,
																			  const std::string & name, int kind)
{
	const std::vector<double> x = stepsInMetres(project.discretization.m_xSteps);
	const std::vector<double> y = stepsInMetres(project.discretization.m_ySteps);
	const std::vector<double> z = stepsInMetres(project.discretization.m_zSteps);
	const KOR::Color color = windowColor(name, OUTPUT_COLORS);
	const std::vector<Assignment> & own = project.assignments.m_assignments;
	OutputOverlay o;
	if (kind == 0) {
		// The boxes come from the merged assignments, whereas collectOutputs counts the single
		// ones, so the number of boxes need not match the count in the list.
		for (const Assignment & a : VALLORN::mergeAssignmentBoxes(own, Assignment::AT_Output, name, Assignment::AL_Element)) {
			const Box b = makeBox(a, x, y, z, color);
			OutputBox ob;
			std::copy(b.size, b.size + 3, ob.size);
			std::copy(b.origin, b.origin + 3, ob.origin);
			ob.color = color;
			ob.outputName = name;
			o.elementBoxes.push_back(ob);
		}
	}
	else if (kind == 1) {
		for (const Assignment & a : own) {
			if (a.m_type != Assignment::AT_Output || a.m_reference != name || a.m_location == Assignment::AL_Element ||
				a.m_location == Assignment::AL_Coordinate)
				continue;
			OutputRectangle r;
			// Assigns only the Rectangle part of the output rectangle; the output name is a member
			// of its own and follows separately.
			static_cast<Rectangle &>(r) = makeRectangle(a, x, y, z, color);
			r.outputName = name;
			o.sideRects.push_back(r);
		}
	}
	else {
		const double longest = std::max({ 0.1, totalLength(x), totalLength(y), totalLength(z) });
		// The edge of a marker grows with the construction: a longest side of 5 m gives 0.03 m,
		// while below 0.5 m the lower limit of 0.003 m applies.
		const double e = std::max(0.003, 0.006 * longest);
		for (const Assignment & a : own) {
			if (a.m_type != Assignment::AT_Output || a.m_reference != name || a.m_location != Assignment::AL_Coordinate)
				continue;
			OutputMarker m;
			// The coordinates are taken over unconverted and as the centre, unlike the boxes,
			// whose origin is a corner.
			m.centre[0] = a.m_x; m.centre[1] = a.m_y; m.centre[2] = a.m_z;
			m.size[0] = m.size[1] = m.size[2] = e;
			m.color = color;
			m.outputName = name;
			o.coordinateMarkers.push_back(m);
		}
	}
	return o;
}


void X3D_VallornGeometrie::createX3DString() {
	KOR::message("Composing X3D xml data\n", KOR::MSG_PROGRESS, "[X3D_VallornGeometrie::createX3DString]", 1);
	x3dText = X3D_HEAD;
	// The counts decide between DEF and USE. Without the reset a second call would write only USE
	// references to materials that the new text never defines.
	for (auto & c : materialUseCount)
		c.second = 0;
	// materials take their ids first, so that an interface named like a material gets another
	std::set<std::string> taken;
	IdTable materialIds(taken);
	IdTable interfaceIds(taken);
	for (const Box & b : materialBoxes)
		materialIds.id(b.name);
	for (const Rectangle & r : interfaceRects)
		interfaceIds.id(r.name);

	for (const Box & b : materialBoxes) {
		std::ostringstream o;
		o.imbue(std::locale::classic());
		// An X3D Box is centred on its transform, hence origin plus half the size: 0.1 and 0.2
		// give 0.2.
		o << "<Transform translation='" << num(b.origin[0] + b.size[0] / 2) << " " << num(b.origin[1] + b.size[1] / 2)
		  << " " << num(b.origin[2] + b.size[2] / 2) << "'>\n"
		  << "  <Shape>\n"
		  << "    <Appearance>\n";
		int & count = materialUseCount[b.name];
		const std::string id = xmlEscaped(materialIds.id(b.name));
		// The first box of a name defines the material, later ones refer to it, and a DEF has to
		// stand before its USE in the document. All boxes of a name thus show the colour of the
		// first. Transparency 0.7 matches the alpha of 0.3 in the glTF document.
		if (count == 0)
			o << "      <Material DEF='" << id << "' diffuseColor='" << num(b.color.m_red / 255.0) << " "
			  << num(b.color.m_green / 255.0) << " " << num(b.color.m_blue / 255.0) << "' transparency='" << num(0.7) << "'/>\n";
		else
			o << "      <Material USE='" << id << "'/>\n";
		++count;
		o << "    </Appearance>\n"
		  << "    <Box size='" << num(b.size[0]) << " " << num(b.size[1]) << " " << num(b.size[2]) << "'/>\n"
		  << "  </Shape>\n"
		  << "</Transform>\n";
		x3dText += o.str();
	}

	x3dText += "<!-- Interfaces -->\n";
	std::set<std::string> interfacesWritten;
	for (const Rectangle & r : interfaceRects) {
		std::ostringstream o;
		// The outer transform puts the corner in place and rotates about it. The inner one,
		// applied first to the shape, shifts by half the size, because Rectangle2D is centred
		// while the rotation is meant for a corner. All numbers pass through num, so the stream's
		// own locale does not matter.
		o << "<Transform translation='" << num(r.origin[0] + r.offset[0]) << " " << num(r.origin[1] + r.offset[1]) << " "
		  << num(r.origin[2] + r.offset[2]) << "' rotation='" << num(r.rotationAxis[0]) << " " << num(r.rotationAxis[1])
		  << " " << num(r.rotationAxis[2]) << " " << num(r.rotationAngle) << "'>\n"
		  << "<Transform translation='" << num(r.size[0] / 2) << " " << num(r.size[1] / 2) << " " << num(0) << "'>\n"
		  << "  <Shape>\n"
		  << "    <Appearance>\n";
		const std::string id = xmlEscaped(interfaceIds.id(r.name));
		// insert reports true only for a name not yet in the set, which makes the first rectangle
		// the defining one. Interfaces are written in opaque green, not in their window colour.
		if (interfacesWritten.insert(r.name).second)
			o << "      <Material DEF='" << id << "' diffuseColor='" << num(0) << " " << num(1) << " " << num(0)
			  << "' transparency='" << num(0) << "'/>\n";
		else
			o << "      <Material USE='" << id << "'/>\n";
		o << "    </Appearance>\n"
		  << "    <Rectangle2D size='" << num(r.size[0]) << " " << num(r.size[1]) << "'/>\n"
		  << "  </Shape>\n"
		  << "</Transform>\n"
		  << "</Transform>\n";
		x3dText += o.str();
	}
	x3dText += "</Scene>\n</X3D>\n";
}


void X3D_VallornGeometrie::createGltfString() {
	KOR::message("Composing glTF data\n", KOR::MSG_PROGRESS, "[X3D_VallornGeometrie::createGltfString]", 1);

	QByteArray buffer;
	for (const auto & p : CUBE_POSITIONS)
		for (float c : p)
			appendLE32(buffer, c);
	// The offsets are read from the growing buffer: 24 vertices of 12 bytes put the normals at 288
	// and the indices at 576, and 36 indices of 2 bytes end the buffer at 648. Floats must start
	// at a multiple of 4, so the 16-bit indices come last.
	const int normalsOffset = buffer.size();
	for (int face = 0; face < 6; ++face)
		for (int v = 0; v < 4; ++v)
			for (float c : FACE_NORMALS[face])
				appendLE32(buffer, c);
	const int indicesOffset = buffer.size();
	// Two triangles per face, anticlockwise seen from outside. Face 2 uses the vertices 8, 9, 10
	// and 8, 10, 11; the highest index is 23, which the accessor below states as its maximum.
	for (int k = 0; k < 6; ++k)
		for (int i : { 0, 1, 2, 0, 2, 3 })
			appendLE16(buffer, static_cast<std::uint16_t>(4 * k + i));

	QJsonObject root;
	root["asset"] = QJsonObject{ { "version", "2.0" }, { "generator", "Vallorn6 glTF prototype" } };
	// The buffer is embedded as base64, so the document needs no second file. byteLength is the
	// size before encoding, 648, not the length of the text.
	root["buffers"] = QJsonArray{ QJsonObject{
		{ "byteLength", buffer.size() },
		{ "uri", QString("data:application/octet-stream;base64,%1").arg(QString::fromLatin1(buffer.toBase64())) } } };
	root["bufferViews"] = QJsonArray{
		QJsonObject{ { "buffer", 0 }, { "byteOffset", 0 }, { "byteLength", normalsOffset }, { "target", 34962 } },
		QJsonObject{ { "buffer", 0 }, { "byteOffset", normalsOffset }, { "byteLength", indicesOffset - normalsOffset }, { "target", 34962 } },
		QJsonObject{ { "buffer", 0 }, { "byteOffset", indicesOffset }, { "byteLength", buffer.size() - indicesOffset }, { "target", 34963 } } };
	// The order fixes the accessor numbers used in gltfMesh: positions, normals, indices. Type
	// 5126 denotes 32-bit floats and 5123 unsigned 16-bit integers, matching the append functions.
	// glTF requires min and max for positions.
	root["accessors"] = QJsonArray{
		QJsonObject{ { "bufferView", 0 }, { "componentType", 5126 }, { "count", 24 }, { "type", "VEC3" },
					 { "min", jsonArray({ -0.5, -0.5, -0.5 }) }, { "max", jsonArray({ 0.5, 0.5, 0.5 }) } },
		QJsonObject{ { "bufferView", 1 }, { "componentType", 5126 }, { "count", 24 }, { "type", "VEC3" } },
		QJsonObject{ { "bufferView", 2 }, { "componentType", 5123 }, { "count", 36 }, { "type", "SCALAR" },
					 { "min", jsonArray({ 0 }) }, { "max", jsonArray({ 23 }) } } };

	// separate maps: an interface named like a material keeps its own opaque look
	QJsonArray materials, meshes;
	std::map<std::string, int> materialMesh, interfaceMesh;
	for (const Box & b : materialBoxes) {
		if (materialMesh.count(b.name) != 0)
			continue;
		// Material and mesh are appended in pairs here and in the interface loop, so one index
		// serves both; an append to only one of the arrays would shift all later references.
		const int i = materials.size();
		materialMesh[b.name] = i;
		// Without BLEND a viewer would ignore the alpha of 0.3 and draw the materials opaque,
		// hiding what lies inside. The interfaces below leave it out and stay opaque.
		materials.append(QJsonObject{ { "name", QString::fromStdString(b.name) }, { "doubleSided", true }, { "alphaMode", "BLEND" },
									  { "pbrMetallicRoughness", pbr(b.color.m_red / 255.0, b.color.m_green / 255.0, b.color.m_blue / 255.0, 0.3) } });
		meshes.append(gltfMesh(b.name, i));
	}
	for (const Rectangle & r : interfaceRects) {
		if (interfaceMesh.count(r.name) != 0)
			continue;
		const int i = materials.size();
		interfaceMesh[r.name] = i;
		materials.append(QJsonObject{ { "name", QString::fromStdString(r.name) }, { "doubleSided", true },
									  { "pbrMetallicRoughness", pbr(0, 1, 0, 1) } });
		meshes.append(gltfMesh(r.name, i));
	}

	QJsonArray nodes, sceneNodes;
	for (const Box & b : materialBoxes) {
		// The size before the append is the index the new node will get. The node stretches the
		// unit cube to the box and moves its centre there.
		sceneNodes.append(nodes.size());
		nodes.append(QJsonObject{ { "name", QString::fromStdString(b.name) }, { "mesh", materialMesh[b.name] },
								  { "translation", jsonArray({ b.origin[0] + b.size[0] / 2, b.origin[1] + b.size[1] / 2, b.origin[2] + b.size[2] / 2 }) },
								  { "scale", jsonArray({ b.size[0], b.size[1], b.size[2] }) } });
	}
	for (const Rectangle & r : interfaceRects) {
		const double len = std::sqrt(r.rotationAxis[0] * r.rotationAxis[0] + r.rotationAxis[1] * r.rotationAxis[1] +
									 r.rotationAxis[2] * r.rotationAxis[2]);
		// glTF accepts only unit quaternions, so the axis is normalised first; for a zero axis the
		// z axis stands in and avoids a division by zero.
		double ax[3] = { 0, 0, 1 };
		if (len > 0)
			for (int i = 0; i < 3; ++i)
				ax[i] = r.rotationAxis[i] / len;
		const double s = std::sin(r.rotationAngle / 2);
		const double qw = std::cos(r.rotationAngle / 2), qx = s * ax[0], qy = s * ax[1], qz = s * ax[2];
		const double hx = r.size[0] / 2, hy = r.size[1] / 2;
		// The centre of the plate is the corner plus the rotated half size (hx, hy, 0), written
		// out with the first two columns of the quaternion's rotation matrix. A left side 0.4 wide
		// and 0.2 high has hx = 0.2 and hy = 0.1, and with about 270 degrees around y its centre
		// lies near (0, 0.1, 0.2) from the corner.
		const double t[3] = {
			r.origin[0] + r.offset[0] + (1 - 2 * (qy * qy + qz * qz)) * hx + 2 * (qx * qy - qw * qz) * hy,
			r.origin[1] + r.offset[1] + 2 * (qx * qy + qw * qz) * hx + (1 - 2 * (qx * qx + qz * qz)) * hy,
			r.origin[2] + r.offset[2] + 2 * (qx * qz - qw * qy) * hx + 2 * (qy * qz + qw * qx) * hy };
		sceneNodes.append(nodes.size());
		// The scale acts before the rotation, so the plate thickness always lies along the normal
		// of the side, half of it on either side of the plane.
		nodes.append(QJsonObject{ { "name", QString::fromStdString(r.name) }, { "mesh", interfaceMesh[r.name] },
								  { "translation", jsonArray({ t[0], t[1], t[2] }) },
								  { "rotation", jsonArray({ qx, qy, qz, qw }) },
								  { "scale", jsonArray({ r.size[0], r.size[1], GLTF_PLATE_THICKNESS }) } });
	}
	// glTF forbids empty arrays: an empty construction has no materials, meshes and nodes
	if (!materials.isEmpty()) {
		root["materials"] = materials;
		root["meshes"] = meshes;
		root["nodes"] = nodes;
	}
	QJsonObject scene;
	// A scene without nodes is valid as an empty object, so an empty construction still gives a
	// document that loads.
	if (!sceneNodes.isEmpty())
		scene["nodes"] = sceneNodes;
	root["scenes"] = QJsonArray{ scene };
	root["scene"] = 0;
	gltfText = QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}
