/*	The construction of a project as plain 3D geometry in metres, and its two writers.

	convertV6pToX3D() turns the project's assignments into boxes (merged material blocks,
	inset initial- and field-condition boxes) and rectangles (interfaces, contact conditions);
	collectOutputs() and buildOutputOverlay() describe the project's outputs for the preview.
	createX3DString() and createGltfString() write the material boxes and interface rectangles
	as an X3D 3.3 document and as a glTF 2.0 document with an embedded buffer. The same lists
	feed the 3D preview, so preview and export always show the same construction.

	Coordinates: origin at the first grid line of each direction; x left to right, y bottom
	to top, z back to front (the sides Left/Right, Bottom/Top, Back/Front of an assignment).
	No OpenGL and no widgets here.
*/
#ifndef X3D_VallornGeometrieH
#define X3D_VallornGeometrieH

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <KOR_Color.h>
#include <KOR_UnitVector.h>

#include <VALLORN_Assignment.h>

namespace VALLORN {
class Project;
}

/*! Messages of the geometry conversion. */
namespace X3DMessages {
extern const char * const INDEX_OUT_OF_RANGE;		///< "Index is out of Range."
extern const char * const NO_MATERIAL;				///< "No material available!"
}

/*! Geometry of a converted construction; copyable value class. */
class X3D_VallornGeometrie {
public:
	/*! An axis-aligned box. */
	struct Box {
		double						size[3] = { 0, 0, 0 };		///< Extent in x, y, z (m).
		double						origin[3] = { 0, 0, 0 };	///< Corner with the smallest x, y, z (m).
		KOR::Color					color;
		std::vector<std::uint64_t>	firstElement;				///< Grid indices of the first element.
		std::string					name;						///< Name of the referenced definition.
	};

	/*! A rectangle [0, w] x [0, h] of its own x/y plane, rotated about rotationAxis by
		rotationAngle (radians) and moved to origin + offset.
	*/
	struct Rectangle {
		std::string		name;
		double			size[3] = { 0, 0, 0 };			///< Width, height, 0.
		double			origin[3] = { 0, 0, 0 };		///< First grid line of the range (m).
		double			offset[3] = { 0, 0, 0 };
		double			rotationAxis[3] = { 0, 0, 0 };
		double			rotationAngle = 0;
		KOR::Color		color;
	};

	/*! One output of the project: name, kind (0 element, 1 side, 2 coordinate), assignments. */
	struct OutputEntry {
		std::string		name;
		int				kind = 0;
		int				count = 0;
	};

	/*! A box of an element output. */
	struct OutputBox {
		double			size[3] = { 0, 0, 0 };
		double			origin[3] = { 0, 0, 0 };
		KOR::Color		color;
		std::string		outputName;
	};

	/*! A rectangle of a side output. */
	struct OutputRectangle : public Rectangle {
		std::string		outputName;
	};

	/*! A cube centred on an output coordinate. */
	struct OutputMarker {
		double			centre[3] = { 0, 0, 0 };
		double			size[3] = { 0, 0, 0 };
		KOR::Color		color;
		std::string		outputName;
	};

	/*! The geometry of one output. */
	struct OutputOverlay {
		std::vector<OutputBox>			elementBoxes;
		std::vector<OutputRectangle>	sideRects;
		std::vector<OutputMarker>		coordinateMarkers;
	};

	/*! Rebuilds the five geometry lists and materialUseCount from the project and empties both
		texts; outputs stay. Throws KOR::Exception for a material assignment without material
		("No material available!" with the name) and for a range outside the grid ("Index is
		out of Range." with the assignment); the lists filled so far stay.
	*/
	void convertV6pToX3D(const VALLORN::Project & project);

	/*! Rebuilds outputs: one entry per output name and kind, by name (bytewise), then kind. */
	void collectOutputs(const VALLORN::Project & project);

	/*! The geometry of the output of that name and kind (0 element, 1 side, else coordinate).
		Throws KOR::Exception for a range outside the grid.
	*/
	static OutputOverlay buildOutputOverlay(const VALLORN::Project & project, const std::string & name, int kind);

	/*! Composes the X3D document of the material boxes and interface rectangles into x3dText.
		Each call starts anew: the text is replaced and the counts begin at 0.
	*/
	void createX3DString();

	/*! Composes the glTF 2.0 document of the material boxes and interface rectangles into
		gltfText (replaced).
	*/
	void createGltfString();

	std::vector<Box>					materialBoxes;
	std::vector<Rectangle>				interfaceRects;
	std::vector<Box>					initialConditionBoxes;
	std::vector<Box>					fieldConditionBoxes;
	std::vector<Rectangle>				contactConditionRects;
	std::vector<OutputEntry>			outputs;
	/*! How often the X3D writer wrote each material; every material name is present. */
	std::map<std::string, int>			materialUseCount;
	std::string							x3dText;
	std::string							gltfText;
};


/*! Coordinate of grid line index: the sum of the steps before it. Throws "Index is out of
	Range." ("[getDistance]") for an index not smaller than the number of steps.
*/
double getDistance(std::vector<double> steps, std::size_t index);

/*! The step widths converted to metres. */
std::vector<double> stepsInMetres(const KOR::UnitVector & steps);

/*! Box of the assignment's range. Throws "Index is out of Range." naming the assignment when
	a first or last index lies outside the grid.
*/
X3D_VallornGeometrie::Box makeBox(const VALLORN::Assignment & a, const std::vector<double> & x,
								  const std::vector<double> & y, const std::vector<double> & z, const KOR::Color & color);

/*! Rectangle of a side assignment (see the class comment). Throws like makeBox(). */
X3D_VallornGeometrie::Rectangle makeRectangle(const VALLORN::Assignment & a, const std::vector<double> & x,
											  const std::vector<double> & y, const std::vector<double> & z,
											  const KOR::Color & color);

/*! A stable colour for a name from its 64-bit FNV-1a hash, inside the given hue, saturation
	and value windows (a range below 2 counts as 1).
*/
KOR::Color colorFromName(const std::string & name, unsigned int hueBase, unsigned int hueRange,
						 unsigned int saturationBase, unsigned int saturationRange,
						 unsigned int valueBase, unsigned int valueRange);

/*! HSV (hue in degrees, saturation and value 0..255) to an opaque colour without name. */
KOR::Color hsvToColor(unsigned int hue, unsigned int saturation, unsigned int value);

/*! An XML id of the name: ASCII letters, digits, '_' and '-' kept, anything else '_', and a
	leading '_' before a digit or '-' (and for an empty name).
*/
std::string x3dIdFromName(const std::string & name);

#endif // X3D_VallornGeometrieH
