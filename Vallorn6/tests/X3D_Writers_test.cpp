/*	The X3D and glTF documents of a converted construction, read back as outside viewers read
	them: X3D through an XML reader and xmllint, glTF through its JSON structure rules.
*/
#include <cmath>
#include <cstring>
#include <functional>
#include <set>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "X3D_VallornGeometrie.h"

#include "Vlr3DTestProject.h"

using VALLORN::Assignment;
using Vlr3DTest::assignment;

namespace {

X3D_VallornGeometrie converted(const VALLORN::Project & p) {
	X3D_VallornGeometrie g;
	g.convertV6pToX3D(p);
	return g;
}

// Makes a box without a project or grid, so the writer tests control names, positions and colours
// directly.
X3D_VallornGeometrie::Box box(const std::string & name, double x, double y, double z, double sx, double sy, double sz,
							  int r = 200, int gr = 100, int b = 0)
{
	X3D_VallornGeometrie::Box bx;
	bx.name = name;
	bx.origin[0] = x; bx.origin[1] = y; bx.origin[2] = z;
	bx.size[0] = sx; bx.size[1] = sy; bx.size[2] = sz;
	bx.color.m_red = r; bx.color.m_green = gr; bx.color.m_blue = b; bx.color.m_alpha = 255;
	return bx;
}

// Makes a side rectangle of a single element, 1 by 2 by 0.2 m. Its colour is neither green nor a
// material colour, so the tests can tell that the writers use their own interface colour instead
// of this one.
X3D_VallornGeometrie::Rectangle rect(const std::string & name, Assignment::location_t loc) {
	const std::vector<double> x = { 1 }, y = { 2 }, z = { 0.2 };
	return makeRectangle(assignment(Assignment::AT_Interface, loc, name, 0, 0, 0, 0, 0, 0), x, y, z, KOR::Color(0xff123456));
}

// Counts line ends, so a last line without a newline would not be included.
int lineCount(const std::string & s) {
	return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// *** X3D reading ***

struct X3DRead {
	QString				error;
	QString				publicId, systemId;
	QString				profile, version;
	QStringList			components;
	// A vector keeps the order and any repeats, which the set used during reading would lose.
	std::vector<QString> defs;				///< every DEF in document order
	QStringList			problems;			///< USE before DEF, DEF twice, invalid ids
	/*! (translation, size) of each Transform around a Box */
	std::vector<std::pair<QString, QString> > boxes;
};

// Reads the document once from front to back. USE before DEF can be detected only because the set
// of known ids grows along with the reading position.
X3DRead readX3D(const std::string & text) {
	X3DRead r;
	QXmlStreamReader xml(QByteArray::fromStdString(text));
	// Stricter than XML itself, which also allows dots and many non-ASCII letters in names.
	const QRegularExpression validId("^[A-Za-z_][A-Za-z0-9_-]*$");
	std::set<QString> defined;
	// Acts as a stack of the open Transforms, so a Box is paired with the innermost one around it.
	// It relies on each Box standing inside a Transform.
	QStringList transforms;
	while (!xml.atEnd()) {
		xml.readNext();
		if (xml.tokenType() == QXmlStreamReader::DTD) {
			r.publicId = xml.dtdPublicId().toString();
			r.systemId = xml.dtdSystemId().toString();
		}
		if (xml.isStartElement()) {
			const auto a = xml.attributes();
			if (xml.name() == QLatin1String("X3D")) {
				r.profile = a.value("profile").toString();
				r.version = a.value("version").toString();
			}
			else if (xml.name() == QLatin1String("component"))
				r.components << a.value("name").toString() + ":" + a.value("level").toString();
			else if (xml.name() == QLatin1String("Transform"))
				transforms << a.value("translation").toString();
			else if (xml.name() == QLatin1String("Box"))
				r.boxes.emplace_back(transforms.last(), a.value("size").toString());
			if (a.hasAttribute("DEF")) {
				const QString id = a.value("DEF").toString();
				if (!validId.match(id).hasMatch())
					r.problems << "invalid DEF " + id;
				// insert reports false in second when the id was already there, so one call both
				// records and tests it.
				if (!defined.insert(id).second)
					r.problems << "DEF twice " + id;
				r.defs.push_back(id);
			}
			// Checked after the DEF branch and against the ids seen so far; a definition further
			// down the document does not count.
			if (a.hasAttribute("USE") && defined.count(a.value("USE").toString()) == 0)
				r.problems << "USE without DEF " + a.value("USE").toString();
		}
		// Popping at the end tag keeps the translation of a finished Transform from being used for
		// the next one.
		if (xml.isEndElement() && xml.name() == QLatin1String("Transform"))
			transforms.removeLast();
	}
	// The reader also stops at malformed XML, since atEnd becomes true on an error. What was read
	// up to there stays in the result.
	if (xml.hasError())
		r.error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
	return r;
}

/*! xmllint's complaints about the document; empty when it reads it cleanly. */
QString xmllintComplaints(const std::string & text) {
	// The directory and the document in it are deleted when this object goes out of scope, also on
	// the early returns.
	QTemporaryDir dir;
	QFile f(dir.filePath("doc.x3d"));
	if (!f.open(QIODevice::WriteOnly))
		return "cannot write";
	f.write(text.data(), static_cast<qint64>(text.size()));
	// Closing flushes the buffered text to disk; otherwise xmllint could read a shortened
	// document.
	f.close();
	QProcess p;
	// xmllint writes its complaints to standard error, so both channels are merged to be read
	// together.
	p.setProcessChannelMode(QProcess::MergedChannels);
	// With --noout the document is not echoed, so whatever is printed is a complaint. With --nonet
	// the DTD named in the header is not fetched. No validation is requested, so this checks
	// well-formedness.
	p.start("xmllint", { "--noout", "--nonet", f.fileName() });
	// This is also false when the program could not be started, so a machine without xmllint fails
	// these tests instead of skipping them.
	if (!p.waitForFinished(20000))
		return "xmllint did not run";
	const QString out = QString::fromUtf8(p.readAll());
	// Printed text counts even with exit code 0, which catches mere warnings; a failure without
	// any text is reported by its exit code.
	if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !out.isEmpty())
		return out.isEmpty() ? "exit code " + QString::number(p.exitCode()) : out;
	return QString();
}

} // namespace


// Checks the whole way from project to document with two independent parsers, then compares the
// written numbers with the boxes they came from.
TEST(X3DWriter, fixtureIsReadByBothReaders) {
	X3D_VallornGeometrie g = converted(Vlr3DTest::fixtureProject());
	g.createX3DString();
	const X3DRead r = readX3D(g.x3dText);
	EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
	EXPECT_EQ(r.publicId, "ISO//Web3D//DTD X3D 3.3//EN");
	EXPECT_EQ(r.systemId, "http://www.web3d.org/specifications/x3d-3.3.dtd");
	EXPECT_EQ(r.profile, "Interchange");
	EXPECT_EQ(r.version, "3.3");
	// Rectangle2D needs the 2D geometry component on top of the profile
	EXPECT_EQ(r.components, QStringList{ "Geometry2D:1" });
	EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join("; ").toStdString();
	EXPECT_EQ(xmllintComplaints(g.x3dText), QString());
	// each box Transform sits at the centre of its box, and the Box has its size
	ASSERT_EQ(r.boxes.size(), g.materialBoxes.size());
	for (std::size_t i = 0; i < r.boxes.size(); ++i) {
		const auto & b = g.materialBoxes[i];
		// Vector attributes are blank-separated numbers, so a doubled blank would already break
		// the count of three.
		const QStringList t = r.boxes[i].first.split(' '), s = r.boxes[i].second.split(' ');
		ASSERT_EQ(t.size(), 3);
		ASSERT_EQ(s.size(), 3);
		for (int k = 0; k < 3; ++k) {
			// A box stores its low corner, while an X3D Box is centred on its local origin, so the
			// Transform needs origin plus half the size. The margin of 1e-6 allows for rounding to
			// six significant digits.
			EXPECT_NEAR(t[k].toDouble(), b.origin[k] + b.size[k] / 2, 1e-6) << i;
			EXPECT_NEAR(s[k].toDouble(), b.size[k], 1e-6) << i;
		}
	}
	// the read-me is UTF-8
	EXPECT_NE(g.x3dText.find("\xC3\x84nderung der Materialfarbe"), std::string::npos);
}


// X3D lets a node be defined once and then referred to. The test shows that later boxes or sides
// of the same name refer to the first one instead of repeating its colour.
TEST(X3DWriter, defThenUsePerMaterialAndPerInterface) {
	X3D_VallornGeometrie g;
	g.materialBoxes = { box("A", 0, 0, 0, 1, 1, 1), box("A", 1, 0, 0, 1, 1, 1), box("A", 2, 0, 0, 1, 1, 1), box("B", 3, 0, 0, 1, 1, 1) };
	g.interfaceRects = { rect("J", Assignment::AL_Left), rect("J", Assignment::AL_Front) };
	g.createX3DString();
	const std::string & t = g.x3dText;
	const auto defA = t.find("<Material DEF='A' diffuseColor"), useA = t.find("<Material USE='A'/>");
	ASSERT_NE(defA, std::string::npos);
	ASSERT_NE(useA, std::string::npos);
	EXPECT_LT(defA, useA);
	// The search resumes just behind the first hit, so finding nothing proves that A is defined
	// exactly once.
	EXPECT_EQ(t.find("<Material DEF='A'", defA + 1), std::string::npos);
	EXPECT_NE(t.find("<Material DEF='B' diffuseColor"), std::string::npos);
	// an interface on two sides is defined once and used once
	EXPECT_NE(t.find("<Material DEF='J' diffuseColor='0 1 0' transparency='0'/>"), std::string::npos);
	EXPECT_NE(t.find("<Material USE='J'/>"), std::string::npos);
	// The count covers all boxes of a material, including the one with the DEF: A has one DEF and
	// two USE, which makes 3. Interface J is not entered.
	EXPECT_EQ(g.materialUseCount, (std::map<std::string, int>{ { "A", 3 }, { "B", 1 } }));
	// The left side must turn about y, while the front one already lies in the right plane and
	// keeps angle 0.
	EXPECT_NE(t.find("rotation='0 1 0 4.71'"), std::string::npos);
	EXPECT_NE(t.find("rotation='1 0 0 0'"), std::string::npos);
	EXPECT_TRUE(readX3D(t).problems.isEmpty());
}


struct IdCase {
	const char *	name;
	std::vector<std::string> materials;
	std::vector<std::string> interfaces;
	// Repeated names appear once here, because later occurrences are written as USE.
	std::vector<std::string> ids;		///< expected DEF ids in document order
};
inline void PrintTo(const IdCase & c, std::ostream * os) { *os << c.name; }


class X3DIds : public ::testing::TestWithParam<IdCase> {};

// Turns names into boxes and rectangles, writes them and compares the ids in document order, so a
// case fixes which of two clashing names keeps the plain id.
TEST_P(X3DIds, uniqueAndValid) {
	X3D_VallornGeometrie g;
	// Counts up with each material so that the boxes stand side by side instead of in the same
	// place.
	double x = 0;
	for (const std::string & m : GetParam().materials)
		g.materialBoxes.push_back(box(m, x++, 0, 0, 1, 1, 1));
	for (const std::string & i : GetParam().interfaces)
		g.interfaceRects.push_back(rect(i, Assignment::AL_Bottom));
	g.createX3DString();
	const X3DRead r = readX3D(g.x3dText);
	EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
	EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join("; ").toStdString();
	std::vector<std::string> ids;
	for (const QString & d : r.defs)
		ids.push_back(d.toStdString());
	EXPECT_EQ(ids, GetParam().ids);
	EXPECT_EQ(xmllintComplaints(g.x3dText), QString());
}

// Each byte not allowed in an id becomes an underscore, so the umlaut, two bytes in UTF-8, gives
// two. A leading digit or minus gets an underscore in front. Clashes take the next free number: in
// materialsFirst the interface X finds X and X_2 taken and becomes X_3.
INSTANTIATE_TEST_SUITE_P(Names, X3DIds, ::testing::Values(
	IdCase{ "blank", { "Brick 1", "Brick 1" }, {}, { "Brick_1" } },
	IdCase{ "leadingDigit", { "3rd" }, {}, { "_3rd" } },
	IdCase{ "leadingMinus", { "-x" }, {}, { "_-x" } },
	IdCase{ "markup", { "a'b\"c<&>" }, {}, { "a_b_c___" } },
	IdCase{ "umlaut", { "Ziegel \xC3\xA4" }, {}, { "Ziegel___" } },
	IdCase{ "empty", { "" }, {}, { "_" } },
	IdCase{ "sameIdTwoNames", { "a b", "a_b", "a-b" }, {}, { "a_b", "a_b_2", "a-b" } },
	IdCase{ "interfaceNamedLikeMaterial", { "Brick" }, { "Brick" }, { "Brick", "Brick_2" } },
	IdCase{ "interfaceOnTwoSides", { "M" }, { "J", "J" }, { "M", "J" } },
	IdCase{ "materialsFirst", { "X" }, { "X_2", "X" }, { "X", "X_2", "X_3" } }),
	[](const ::testing::TestParamInfo<IdCase> & i) { return std::string(i.param.name); });


TEST(X3DWriter, numbersAsSixSignificantDigits) {
	X3D_VallornGeometrie g;
	// Values chosen for rounding and notation: 200 / 255 is written as 0.784314, half of 0.25 as
	// 0.125, and very small or large sizes switch to exponent form, 1234567 becoming 1.23457e+06.
	g.materialBoxes = { box("A", 0, 0, 0, 0.3, 0.25, 1, 200, 0, 255), box("B", 0, 0, 0, 1e-05, 1234567, 1) };
	g.createX3DString();
	const std::string & t = g.x3dText;
	EXPECT_NE(t.find("<Transform translation='0.15 0.125 0.5'>"), std::string::npos);
	EXPECT_NE(t.find("<Box size='0.3 0.25 1'/>"), std::string::npos);
	EXPECT_NE(t.find("diffuseColor='0.784314 0 1' transparency='0.7'"), std::string::npos);
	EXPECT_NE(t.find("<Box size='1e-05 1.23457e+06 1'/>"), std::string::npos);
}


// Writing twice must not append to the earlier text or carry over ids and counts from the first
// call.
TEST(X3DWriter, eachCallStartsEmpty) {
	X3D_VallornGeometrie g = converted(Vlr3DTest::fixtureProject());
	g.createX3DString();
	// A copy, because the next call overwrites x3dText.
	const std::string first = g.x3dText;
	g.createX3DString();
	EXPECT_EQ(g.x3dText, first);
	// The fixture has two Brick boxes. The count is still 2 after two calls, so it is set anew
	// each time and not added up.
	EXPECT_EQ(g.materialUseCount.at("Brick"), 2);
	// The fixed part is 45 lines before the boxes, 1 between boxes and interfaces and 2 at the
	// end. Four boxes take 8 lines each and three interface sides 10 each: 110 in total. A line
	// added to either template has to be reflected here.
	EXPECT_EQ(lineCount(first), 45 + 8 * 4 + 1 + 10 * 3 + 2);
	EXPECT_EQ(first.back(), '\n');

	X3D_VallornGeometrie empty;
	empty.createX3DString();
	// Without boxes and interfaces only the fixed lines remain: 45 + 1 + 2 = 48.
	EXPECT_EQ(lineCount(empty.x3dText), 48);
	// The three closing lines have 20, 9 and 7 characters with their newlines, which makes 36.
	EXPECT_EQ(empty.x3dText.substr(empty.x3dText.size() - 36), "<!-- Interfaces -->\n</Scene>\n</X3D>\n");
	EXPECT_EQ(xmllintComplaints(empty.x3dText), QString());
}


// *** glTF ***

namespace {

QJsonObject parseGltf(const std::string & text) {
	QJsonParseError err;
	const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &err);
	// EXPECT is used because ASSERT can't return from a function with a result. After a parse
	// error the caller gets an empty object, and its own checks fail in turn.
	EXPECT_EQ(err.error, QJsonParseError::NoError) << err.errorString().toStdString();
	return doc.object();
}

/*! Every array anywhere in the value; glTF allows none empty. */
void findEmptyArrays(const QJsonValue & v, const QString & path, QStringList & found) {
	// Walks arrays and objects recursively and builds up the path on the way down, so that a
	// finding reads like .meshes[0].primitives.
	if (v.isArray()) {
		if (v.toArray().isEmpty())
			found << path;
		int i = 0;
		for (const QJsonValue & e : v.toArray())
			findEmptyArrays(e, path + "[" + QString::number(i++) + "]", found);
	}
	else if (v.isObject()) {
		// The object is held in a local so that begin and end belong to the same one; each
		// toObject call returns a new value.
		const QJsonObject o = v.toObject();
		for (auto it = o.begin(); it != o.end(); ++it)
			findEmptyArrays(it.value(), path + "." + it.key(), found);
	}
}

// Bytes per component for the glTF type codes: 8-bit, 16-bit, then 32-bit integer and float. An
// unknown code gives 0, which the caller treats as an invalid type.
int componentSize(int type) {
	switch (type) {
		case 5120: case 5121: return 1;
		case 5122: case 5123: return 2;
		case 5125: case 5126: return 4;
		default: return 0;
	}
}

// An unknown type name also gives 0, so the product with the component size is 0 if either part is
// wrong.
int componentCount(const QString & type) {
	static const std::map<QString, int> n = { { "SCALAR", 1 }, { "VEC2", 2 }, { "VEC3", 3 }, { "VEC4", 4 }, { "MAT4", 16 } };
	auto it = n.find(type);
	return it == n.end() ? 0 : it->second;
}

/*! The structure rules of glTF 2.0 that the document must keep; each broken rule is a line. */
QStringList gltfStructureProblems(const QJsonObject & root, QByteArray & data) {
	// Problems are collected instead of stopping at the first, so one failing run shows all broken
	// rules. The decoded buffer is handed back through data for the tests that look at its bytes.
	QStringList p;
	if (root["asset"].toObject()["version"].toString() != "2.0")
		p << "asset.version";
	QStringList empty;
	findEmptyArrays(root, "", empty);
	for (const QString & e : empty)
		p << "empty array " + e;
	// A missing key arrives as an undefined value, which is no number, so an absent index is
	// reported just like one that is too large.
	auto inRange = [&p, &root](const QJsonValue & v, const char * array, const QString & where) {
		if (!v.isDouble() || v.toInt() < 0 || v.toInt() >= root[array].toArray().size())
			p << where + " index out of range";
	};
	const QJsonArray buffers = root["buffers"].toArray();
	// The later checks measure against this buffer, so there is no point in going on without it;
	// data then stays as the caller passed it.
	if (buffers.size() != 1)
		return p << "one buffer expected";
	const QJsonObject buffer = buffers[0].toObject();
	// The prefix is 37 characters long. The 648 bytes after it take 864 base64 characters, since 3
	// bytes become 4 characters and no padding is needed.
	const QString prefix = "data:application/octet-stream;base64,";
	const QString uri = buffer["uri"].toString();
	if (!uri.startsWith(prefix))
		p << "buffer uri";
	// With this option one bad character makes the result empty instead of being skipped, so the
	// length check right after it notices.
	data = QByteArray::fromBase64(uri.mid(prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
	if (data.size() != buffer["byteLength"].toInt())
		p << "decoded buffer length differs from byteLength";
	const QJsonArray views = root["bufferViews"].toArray();
	for (int i = 0; i < views.size(); ++i) {
		const QJsonObject v = views[i].toObject();
		inRange(v["buffer"], "buffers", "bufferViews[" + QString::number(i) + "].buffer");
		if (v["byteOffset"].toInt() < 0 || v["byteLength"].toInt() < 1 ||
			v["byteOffset"].toInt() + v["byteLength"].toInt() > buffer["byteLength"].toInt())
			p << "bufferView " + QString::number(i) + " outside the buffer";
	}
	const QJsonArray accessors = root["accessors"].toArray();
	for (int i = 0; i < accessors.size(); ++i) {
		const QJsonObject a = accessors[i].toObject();
		const QString where = "accessors[" + QString::number(i) + "]";
		inRange(a["bufferView"], "bufferViews", where + ".bufferView");
		// If the index was out of range, the constant array yields an undefined value and v an
		// empty object, so the loop goes on without a crash.
		const QJsonObject v = views[a["bufferView"].toInt()].toObject();
		const int elementSize = componentSize(a["componentType"].toInt()) * componentCount(a["type"].toString());
		// Besides naming the bad type, this branch keeps a component size of 0 out of the modulo
		// below.
		if (elementSize == 0)
			p << where + " type";
		else {
			// Each accessor must fill its view exactly: 24 vertices of 12 bytes give 288, 36
			// indices of 2 bytes give 72. The format itself would also allow a view to be shared.
			if (a["count"].toInt() * elementSize != v["byteLength"].toInt())
				p << where + " count times element size differs from the view length";
			// glTF requires data to start at a multiple of its component size. The float blocks at
			// 0 and 288 divide by 4, the index block at 576 by 2.
			if ((v["byteOffset"].toInt() + a["byteOffset"].toInt()) % componentSize(a["componentType"].toInt()) != 0)
				p << where + " misaligned";
		}
	}
	const QJsonArray meshes = root["meshes"].toArray();
	for (int i = 0; i < meshes.size(); ++i)
		for (const QJsonValue & prim : meshes[i].toObject()["primitives"].toArray()) {
			const QJsonObject pr = prim.toObject();
			const QString where = "meshes[" + QString::number(i) + "]";
			// Indices and material are optional in glTF, but here a primitive without them is
			// reported, because the writer is expected to give both.
			inRange(pr["indices"], "accessors", where + ".indices");
			inRange(pr["material"], "materials", where + ".material");
			for (const QJsonValue & attr : pr["attributes"].toObject())
				inRange(attr, "accessors", where + ".attribute");
		}
	const QJsonArray nodes = root["nodes"].toArray();
	for (int i = 0; i < nodes.size(); ++i) {
		const QJsonObject n = nodes[i].toObject();
		inRange(n["mesh"], "meshes", "nodes[" + QString::number(i) + "].mesh");
		// A node may leave out its rotation, which then means none. If there is one, its squares
		// must add up to 1, or viewers would reject or distort the node.
		if (n.contains("rotation")) {
			const QJsonArray q = n["rotation"].toArray();
			double l = 0;
			for (const QJsonValue & c : q)
				l += c.toDouble() * c.toDouble();
			if (q.size() != 4 || std::abs(std::sqrt(l) - 1) > 1e-6)
				p << "nodes[" + QString::number(i) + "].rotation is no unit quaternion";
		}
	}
	// An empty construction has no nodes list in its scene; the missing value converts to an empty
	// array and the loop does nothing.
	for (const QJsonValue & s : root["scenes"].toArray())
		for (const QJsonValue & n : s.toObject()["nodes"].toArray())
			inRange(n, "nodes", "scene node");
	inRange(root["scene"], "scenes", "scene");
	return p;
}

// Builds the number from its bytes, lowest first as glTF prescribes, so the result does not depend
// on the byte order of the machine. For example, 00 00 00 3F gives 0.5.
float floatAt(const QByteArray & d, int offset) {
	float f;
	std::uint32_t u = 0;
	for (int i = 0; i < 4; ++i)
		u |= static_cast<std::uint32_t>(static_cast<unsigned char>(d[offset + i])) << (8 * i);
	// Copying the bits is the defined way to view an integer as a float; a pointer cast would
	// break the aliasing rules.
	std::memcpy(&f, &u, 4);
	return f;
}

// The cast to unsigned char matters in both readers: where char is signed, a byte from 0x80 up
// would otherwise turn negative and set the higher bits.
int u16At(const QByteArray & d, int offset) {
	return static_cast<unsigned char>(d[offset]) | (static_cast<unsigned char>(d[offset + 1]) << 8);
}

X3D_VallornGeometrie singleBox() {
	X3D_VallornGeometrie g;
	g.materialBoxes = { box("Only", 0, 0, 0, 0.3, 0.25, 1) };
	return g;
}

} // namespace


struct GltfCase {
	const char *					name;
	// A function and not a finished geometry, so the conversion runs inside the test and not while
	// the cases are being registered.
	std::function<X3D_VallornGeometrie()>	make;
};
inline void PrintTo(const GltfCase & c, std::ostream * os) { *os << c.name; }


class GltfStructure : public ::testing::TestWithParam<GltfCase> {};

// Checks the document's references first, then the bytes of the buffer: 24 positions from 0, 24
// normals from 288 and 36 indices from 576.
TEST_P(GltfStructure, keepsTheStructureRules) {
	X3D_VallornGeometrie g = GetParam().make();
	g.createGltfString();
	const QJsonObject root = parseGltf(g.gltfText);
	QByteArray data;
	const QStringList problems = gltfStructureProblems(root, data);
	EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
	// Everything below reads at fixed offsets up to byte 647, so a buffer of another length must
	// end the test here.
	ASSERT_EQ(data.size(), 648);

	// the positions are the unit cube, each triangle wound so that its normal is the vertex normal
	const QJsonObject pos = root["accessors"].toArray()[0].toObject();
	float mn[3] = { 1e9f, 1e9f, 1e9f }, mx[3] = { -1e9f, -1e9f, -1e9f };
	for (int v = 0; v < 24; ++v)
		for (int k = 0; k < 3; ++k) {
			const float c = floatAt(data, 12 * v + 4 * k);
			// Half is exact in binary, so corner coordinates can be compared without a margin.
			EXPECT_EQ(std::abs(c), 0.5f);
			mn[k] = std::min(mn[k], c);
			mx[k] = std::max(mx[k], c);
		}
	for (int k = 0; k < 3; ++k) {
		// glTF demands the bounds of the positions, and viewers use them for culling and framing,
		// so they must match the stored data.
		EXPECT_EQ(pos["min"].toArray()[k].toDouble(), mn[k]);
		EXPECT_EQ(pos["max"].toArray()[k].toDouble(), mx[k]);
	}
	int maxIndex = 0;
	for (int t = 0; t < 12; ++t) {
		int idx[3];
		float P[3][3];
		for (int j = 0; j < 3; ++j) {
			// Three 16-bit indices per triangle; the last one, with t = 11 and j = 2, is at 576 +
			// 70 = 646 and ends with the buffer.
			idx[j] = u16At(data, 576 + 2 * (3 * t + j));
			maxIndex = std::max(maxIndex, idx[j]);
			for (int k = 0; k < 3; ++k)
				P[j][k] = floatAt(data, 12 * idx[j] + 4 * k);
		}
		// The two edges leave the triangle's first corner. Their cross product points to the side
		// from which the corners run counter-clockwise, which is the front side in glTF, so a
		// reversed triangle gives the opposite sign.
		const float u[3] = { P[1][0] - P[0][0], P[1][1] - P[0][1], P[1][2] - P[0][2] };
		const float w[3] = { P[2][0] - P[0][0], P[2][1] - P[0][1], P[2][2] - P[0][2] };
		const float n[3] = { u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0] };
		const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
		for (int j = 0; j < 3; ++j) {
			float nl = 0;
			for (int k = 0; k < 3; ++k) {
				const float vn = floatAt(data, 288 + 12 * idx[j] + 4 * k);
				nl += vn * vn;
				EXPECT_FLOAT_EQ(vn, n[k] / len) << "triangle " << t;
			}
			EXPECT_FLOAT_EQ(nl, 1.f);
		}
	}
	// A cube has 8 corners but 24 vertices here, because each face needs its own normals at its
	// corners.
	EXPECT_EQ(maxIndex, 23);
	EXPECT_EQ(root["accessors"].toArray()[2].toObject()["max"].toArray()[0].toInt(), 23);
	// the buffer is the same for every export
	EXPECT_EQ(root["buffers"].toArray()[0].toObject()["uri"].toString().size(), 37 + 864);
}

INSTANTIATE_TEST_SUITE_P(Documents, GltfStructure, ::testing::Values(
	GltfCase{ "fixture", [] { return converted(Vlr3DTest::fixtureProject()); } },
	GltfCase{ "emptyConstruction", [] { return X3D_VallornGeometrie(); } },
	GltfCase{ "singleBox", singleBox }),
	[](const ::testing::TestParamInfo<GltfCase> & i) { return std::string(i.param.name); });


TEST(GltfWriter, nodesMeshesAndMaterials) {
	X3D_VallornGeometrie g;
	// The two A boxes differ in size but must share one mesh and material; only their nodes may
	// differ.
	g.materialBoxes = { box("A", 0, 0, 0, 1, 1, 1, 200, 0, 0), box("B", 1, 0, 0, 1, 1, 1), box("A", 2, 0, 0, 0.5, 2, 1, 200, 0, 0) };
	X3D_VallornGeometrie::Rectangle front = rect("A", Assignment::AL_Front);
	g.interfaceRects = { rect("J", Assignment::AL_Left), front };
	g.createGltfString();
	const QJsonObject root = parseGltf(g.gltfText);
	const QJsonArray materials = root["materials"].toArray(), meshes = root["meshes"].toArray(), nodes = root["nodes"].toArray();
	// A and B, then the interfaces J and A: an interface named like a material keeps its own look
	ASSERT_EQ(materials.size(), 4);
	ASSERT_EQ(meshes.size(), 4);
	// One node per box or rectangle, so five, while meshes and materials exist once per name
	// within their group.
	ASSERT_EQ(nodes.size(), 5);
	EXPECT_EQ(materials[0].toObject()["alphaMode"].toString(), "BLEND");
	EXPECT_DOUBLE_EQ(materials[0].toObject()["pbrMetallicRoughness"].toObject()["baseColorFactor"].toArray()[0].toDouble(), 200 / 255.0);
	EXPECT_EQ(materials[3].toObject()["name"].toString(), "A");
	// Without alphaMode glTF treats a material as opaque, so interfaces stay solid between the
	// blended boxes.
	EXPECT_FALSE(materials[3].toObject().contains("alphaMode"));
	// Green, as in the X3D document, although the rectangles were given another colour.
	EXPECT_EQ(materials[3].toObject()["pbrMetallicRoughness"].toObject()["baseColorFactor"].toArray(), (QJsonArray{ 0, 1, 0, 1 }));
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(meshes[i].toObject()["primitives"].toArray()[0].toObject()["material"].toInt(), i);
	EXPECT_EQ(nodes[0].toObject()["mesh"].toInt(), 0);
	EXPECT_EQ(nodes[2].toObject()["mesh"].toInt(), 0);
	EXPECT_EQ(nodes[1].toObject()["mesh"].toInt(), 1);
	// The mesh is a unit cube around the origin, so a node moves it to the box centre, 2 + 0.5 / 2
	// = 2.25 in x, and scales it by the box size.
	EXPECT_EQ(nodes[2].toObject()["translation"].toArray(), (QJsonArray{ 2.25, 1, 0.5 }));
	EXPECT_EQ(nodes[2].toObject()["scale"].toArray(), (QJsonArray{ 0.5, 2, 1 }));
	EXPECT_EQ(nodes[3].toObject()["mesh"].toInt(), 2);
	EXPECT_EQ(nodes[4].toObject()["mesh"].toInt(), 3);
	// the left rectangle turns about y by 4.71; the front one not at all
	const QJsonArray left = nodes[3].toObject()["rotation"].toArray();
	// A quaternion holds half the angle, 4.71 / 2 = 2.355, in the order x, y, z, w: the sine goes
	// to the axis component and the cosine to w.
	EXPECT_NEAR(left[1].toDouble(), std::sin(2.355), 1e-12);
	EXPECT_NEAR(left[3].toDouble(), std::cos(2.355), 1e-12);
	// The same two values as plain numbers, which makes the negative w visible.
	EXPECT_NEAR(left[1].toDouble(), 0.70795, 1e-5);
	EXPECT_NEAR(left[3].toDouble(), -0.70626, 1e-5);
	EXPECT_EQ(nodes[4].toObject()["rotation"].toArray(), (QJsonArray{ 0, 0, 0, 1 }));
	// a 1 by 2 m front rectangle at the origin with offset 0.2 in z
	EXPECT_EQ(nodes[4].toObject()["translation"].toArray(), (QJsonArray{ 0.5, 1, 0.2 }));
	// Rectangles reuse the cube, so their thickness of zero is replaced by 1 mm; a scale of 0
	// would make the node's matrix singular.
	EXPECT_EQ(nodes[4].toObject()["scale"].toArray(), (QJsonArray{ 1, 2, 0.001 }));
	EXPECT_EQ(root["scenes"].toArray()[0].toObject()["nodes"].toArray(), (QJsonArray{ 0, 1, 2, 3, 4 }));
}


TEST(GltfWriter, textFormAndEmptyConstruction) {
	X3D_VallornGeometrie g;
	g.createGltfString();
	const std::string & t = g.gltfText;
	// indented by four blanks, keys sorted; no empty arrays
	EXPECT_EQ(t.rfind("{\n    \"accessors\": [\n", 0), 0u) << t.substr(0, 60);
	// Qt writes object keys in sorted order, which makes the text reproducible and these positions
	// predictable.
	EXPECT_LT(t.find("\"asset\""), t.find("\"bufferViews\""));
	EXPECT_LT(t.find("\"bufferViews\""), t.find("\"buffers\""));
	// Empty lists are left out together with their key, since glTF forbids empty arrays.
	EXPECT_EQ(t.find("\"materials\""), std::string::npos);
	EXPECT_EQ(t.find("\"nodes\""), std::string::npos);
	EXPECT_NE(t.find("\"generator\": \"Vallorn6 glTF prototype\""), std::string::npos);
	EXPECT_NE(t.find("\"byteLength\": 648"), std::string::npos);
	// The copy is needed because t refers to gltfText itself, which the next call rewrites.
	const std::string first = t;
	g.createGltfString();
	EXPECT_EQ(g.gltfText, first);
	// a colour in the shortest exact form
	X3D_VallornGeometrie one = singleBox();
	one.createGltfString();
	// 200 / 255 with as many digits as are needed to read back the same double, unlike the six
	// digits in X3D.
	EXPECT_NE(one.gltfText.find("0.7843137254901961"), std::string::npos);
	// The use counts belong to the X3D writer, and the glTF writer leaves them alone.
	EXPECT_TRUE(one.materialUseCount.empty());
}


// Compares the buffer with the full tables. The structure test would also accept another order of
// faces or vertices; this one fixes it.
TEST(GltfWriter, bufferHoldsTheUnitCubeTables) {
	X3D_VallornGeometrie g;
	g.createGltfString();
	QByteArray data;
	// Called only to decode the buffer; the list of problems is judged in the structure test.
	gltfStructureProblems(parseGltf(g.gltfText), data);
	ASSERT_EQ(data.size(), 648);
	// four vertices per face, in the face order +z, -z, +y, -y, +x, -x
	const float positions[24][3] = {
		{ -.5f, -.5f, .5f }, { .5f, -.5f, .5f }, { .5f, .5f, .5f }, { -.5f, .5f, .5f },
		{ -.5f, -.5f, -.5f }, { -.5f, .5f, -.5f }, { .5f, .5f, -.5f }, { .5f, -.5f, -.5f },
		{ -.5f, .5f, -.5f }, { -.5f, .5f, .5f }, { .5f, .5f, .5f }, { .5f, .5f, -.5f },
		{ -.5f, -.5f, -.5f }, { .5f, -.5f, -.5f }, { .5f, -.5f, .5f }, { -.5f, -.5f, .5f },
		{ .5f, -.5f, -.5f }, { .5f, .5f, -.5f }, { .5f, .5f, .5f }, { .5f, -.5f, .5f },
		{ -.5f, -.5f, -.5f }, { -.5f, -.5f, .5f }, { -.5f, .5f, .5f }, { -.5f, .5f, -.5f } };
	const float normals[6][3] = { { 0, 0, 1 }, { 0, 0, -1 }, { 0, 1, 0 }, { 0, -1, 0 }, { 1, 0, 0 }, { -1, 0, 0 } };
	for (int v = 0; v < 24; ++v)
		for (int k = 0; k < 3; ++k) {
			// Vertices are grouped by four, so v / 4 is the face: vertex 9, for instance, belongs
			// to face 2 and has the normal +y.
			EXPECT_EQ(floatAt(data, 12 * v + 4 * k), positions[v][k]) << "vertex " << v;
			EXPECT_EQ(floatAt(data, 288 + 12 * v + 4 * k), normals[v / 4][k]) << "normal " << v;
		}
	for (int face = 0; face < 6; ++face) {
		// Each face is cut along the diagonal from its first to its third vertex. Face 2 starts at
		// vertex 8 and gives 8, 9, 10 and 8, 10, 11.
		const int expected[6] = { 4 * face, 4 * face + 1, 4 * face + 2, 4 * face, 4 * face + 2, 4 * face + 3 };
		for (int i = 0; i < 6; ++i)
			EXPECT_EQ(u16At(data, 576 + 2 * (6 * face + i)), expected[i]) << "face " << face;
	}
}
