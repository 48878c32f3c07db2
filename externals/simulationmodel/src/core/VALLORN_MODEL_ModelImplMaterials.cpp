/*	Simulation model: material set-up and material assignment.

	setupMaterials() reads the material file of every material reference, checks
	each material against the balance equations that will be solved and prepares
	its functions. assignMaterials() writes the material and the direction
	matrix of every cell of the element matrix; a cell is used exactly when it
	has a material.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <map>
#include <set>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include <MM_MaterialIdentification.h>
#include <MM_MoistureTransport.h>
#include <MM_Utils.h>

#include <VALLORN_Assignment.h>
#include <VALLORN_Init.h>
#include <VALLORN_MaterialReference.h>

namespace VALLORN_MODEL {

// Messages of setupMaterials()
static const char * const MSG_READING_MATERIALS		= "Reading material data files\n";
static const char * const MSG_MATERIAL_PATH			= "%1\n";
static const char * const MSG_GRAVITY_REQUIRED		= "Material '%1' requires gravity for liquid water transport, but %2.";
static const char * const MSG_NO_Y_TRANSPORT		= "transport in y-direction is not possible";
static const char * const MSG_GRAVITY_DISABLED		= "liquid gravity is disabled";
static const char * const MSG_LIQUID_DISABLED		= " Liquid water transport is disabled for this material.";
static const char * const MSG_MISSING_THERMAL		= "Missing or incomplete parametrization for thermal transport. "
													  "Cannot simulate with energy balance equation.";
static const char * const MSG_MISSING_LIQUID		= "Missing or incomplete parametrization for liquid water transport.";
static const char * const MSG_MISSING_VAPOR			= "Missing or incomplete parametrization for water vapor diffusion.";
static const char * const MSG_MISSING_KL			= "Missing Kl(ThetaL) spline data. If not available or when Dl(Thetal) "
													  "shall be used, the Kirchhoff-potential calculation must be enabled.";
static const char * const MSG_MISSING_AIR			= "Missing or incomplete parametrization for air transport.";
static const char * const MSG_MATERIAL_INIT_ERROR	= "Error during initialization of material '%1' [#%2]:\n%3";

// Messages of assignMaterials()
static const char * const MSG_ASSIGNING_MATERIALS	= "Assigning materials\n";
static const char * const MSG_SUMMARY_KEY			= "'%1' [%2]";
static const char * const MSG_SUMMARY_LINE			= "%1\n";
static const char * const MSG_SUMMARY_RANGE			= "  %1\n";
static const char * const MSG_UNCOVERED_ELEMENTS	= "Construction elements without material assignment (left out of the "
														  "construction, ranges 'left bottom right top'): %1.";
static const char * const MSG_RANGE_2D				= "%1 %2 %3 %4";
static const char * const MSG_RANGE_3D				= "%1 %2 %3 %4 (layer %5)";
static const char * const MSG_NO_USER_MATRICES		= "No user matrices specified for assignment %1 in Range %2 but type "
													  "'UserMatrix' was set in project file!. ";
static const char * const MSG_MISSING_USER_MATRIX	= "No user direction matrix for grid cell %1 [%2,%3,%4] in material "
													  "assignment %5 with type 'UserMatrix'.";
static const char * const MSG_INVALID_ANISOTROPY	= "Invalid anisotropy type %1 in material assignment %2.";
static const char * const MSG_INVALID_USER_MATRIX	= "User direction matrix for grid cell %1 in material assignment %2 "
													  "must be a 3x3 matrix.";

// Reference name of assignments that leave cells without material.
static const char * const VOID_REFERENCE			= "VOID";


void ModelImpl::setupMaterials() {
	const char * const FUNC_ID = "[ModelImpl::setupMaterials]";
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_READING_MATERIALS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	const VALLORN::Init & init = project.init;
	const bool strictChecks = init.flags[VALLORN::Init::F_UseStrictMaterialChecks].isEnabled();
	const bool liquidGravity = init.flags[VALLORN::Init::F_UseBouyancyLiquid].isEnabled();
	const bool kirchhoffPotential = init.flags[VALLORN::Init::F_UseKirchhoffPotential].isEnabled();
	MM::setStrictMaterialChecks(strictChecks);

	const bool heatBalance = (balanceEquationFlags & BE_HEAT) != 0;
	const bool moistureBalance = (balanceEquationFlags & BE_MOISTURE) != 0;
	const bool airBalance = (balanceEquationFlags & BE_AIR) != 0;
	// liquid water can move along y (the direction of gravity) with several rows or in a rotation-symmetric body
	const bool yTransportPossible = project.discretization.m_ySteps.m_values.size() > 1 ||
									project.discretization.geometryType() == VALLORN::Disc::G_RSym;

	const std::vector<VALLORN::MaterialReference> & refs = project.materials.m_materialReferences;
	materials.clear();
	// elements will point into the table: it is sized once
	materials.reserve(refs.size());
	for (const VALLORN::MaterialReference & ref : refs) {
		const KOR::Path path = ref.m_filePath.withReplacedPlaceholders(project.placeholders);
		KOR::message(KOR::FormatText(MSG_MATERIAL_PATH).arg(path), KOR::MSG_PROGRESS, FUNC_ID, 2);
		materials.push_back(MM::Material());
		MM::Material & mat = materials.back();
		mat.read(path);
		int & flags = mat.m_identification.m_flags;

		if (moistureBalance && (flags & MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY) != 0 &&
			!(liquidGravity && yTransportPossible))
		{
			const std::string reason = liquidGravity ? MSG_NO_Y_TRANSPORT : MSG_GRAVITY_DISABLED;
			const std::string text = KOR::FormatText(MSG_GRAVITY_REQUIRED).arg(mat.nameEnglish()).arg(reason).str();
			if (strictChecks)
				throw KOR::Exception(text, FUNC_ID);
			KOR::message(text + MSG_LIQUID_DISABLED, KOR::MSG_WARNING, FUNC_ID, 1);
			flags |= MM::MaterialIdentification::WATER_TIGHT;
		}

		mat.prepareCalculation(moistureBalance);
		const int caps = mat.capabilities();

		std::string errors;
		if (heatBalance && (caps & MM::Material::CAP_THERMAL) == 0)
			errors += MSG_MISSING_THERMAL;
		if (moistureBalance) {
			if ((flags & MM::MaterialIdentification::WATER_TIGHT) == 0 && (caps & MM::Material::CAP_LIQUID) == 0)
				errors += MSG_MISSING_LIQUID;
			if ((flags & MM::MaterialIdentification::VAPOR_TIGHT) == 0 && (caps & MM::Material::CAP_VAPOR) == 0)
				errors += MSG_MISSING_VAPOR;
			const MM::MoistureTransport & mt = mat.m_moistureTransport[0];
			const bool klSpline = (mt.m_liquidModel == MM::MoistureTransport::LM_KL_FUNCTION) &&
								  mt.m_functions[MM::MoistureTransport::F_lgKl_Thetal].valid();
			if (!kirchhoffPotential && (caps & MM::Material::CAP_LIQUID) != 0 && !klSpline)
				errors += MSG_MISSING_KL;
		}
		if (airBalance && (flags & MM::MaterialIdentification::AIR_TIGHT) == 0 && (caps & MM::Material::CAP_AIR) == 0)
			errors += MSG_MISSING_AIR;
		if (!errors.empty())
			throw KOR::Exception(KOR::FormatText(MSG_MATERIAL_INIT_ERROR).arg(mat.nameEnglish()).arg(mat.m_id).arg(errors),
								 FUNC_ID);
	}
}


/*! For the anisotropy types 0 ... 14: the material direction (0 U, 1 V, 2 W) acting along x, y and z. */
static const int ANISOTROPY_DIRECTIONS[VALLORN::Assignment::AI_UserMatrix][3] = {
	{ 0, 0, 0 },	// UUU
	{ 1, 1, 1 },	// VVV
	{ 2, 2, 2 },	// WWW
	{ 0, 1, 1 },	// UVV
	{ 0, 0, 1 },	// UUV
	{ 0, 1, 0 },	// UVU
	{ 1, 0, 0 },	// VUU
	{ 1, 0, 1 },	// VUV
	{ 1, 1, 0 },	// VVU
	{ 0, 1, 2 },	// UVW
	{ 0, 2, 1 },	// UWV
	{ 1, 0, 2 },	// VUW
	{ 1, 2, 0 },	// VWU
	{ 2, 0, 1 },	// WUV
	{ 2, 1, 0 }		// WVU
};


void ModelImpl::assignMaterials(KOR::matrix_3d<ElementData> & elementMatrix) {
	const char * const FUNC_ID = "[ModelImpl::assignMaterials]";
	KOR::message(MSG_ASSIGNING_MATERIALS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	const std::vector<VALLORN::MaterialReference> & refs = project.materials.m_materialReferences;
	const unsigned int nx = elementMatrix.nx();
	const unsigned int ny = elementMatrix.ny();

	// summary: key text -> range texts, keys in ascending order
	std::map<std::string, std::vector<std::string> > summary;
	// elements named by a material assignment (the void material included)
	const unsigned int nz = elementMatrix.nz();
	std::vector<char> covered(static_cast<std::size_t>(nx) * ny * nz, 0);

	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != VALLORN::Assignment::AT_Material)
			continue;

		const MM::Material * mat = nullptr;
		if (a.m_reference != VOID_REFERENCE) {
			for (std::size_t i = 0; i < refs.size() && i < materials.size(); ++i)
				if (refs[i].m_name == a.m_reference) {
					mat = &materials[i];
					break;
				}
		}
		const std::string key = (mat == nullptr) ? std::string(VOID_REFERENCE)
			: KOR::FormatText(MSG_SUMMARY_KEY).arg(mat->nameEnglish()).arg(mat->m_filename.filename()).str();
		summary[key].push_back(a.m_range.toString());

		const bool userMatrix = (a.m_anisotropyInitType == VALLORN::Assignment::AI_UserMatrix);
		if (userMatrix && a.m_rotationMatrices.empty())
			throw KOR::Exception(KOR::FormatText(MSG_NO_USER_MATRICES).arg(a.m_reference).arg(a.m_range.encodedString()),
								 FUNC_ID);
		const int anisotropy = static_cast<int>(a.m_anisotropyInitType);
		if (!userMatrix && (anisotropy < 0 || anisotropy >= VALLORN::Assignment::AI_UserMatrix))
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_ANISOTROPY)
								 .arg(anisotropy).arg(a.m_reference), FUNC_ID);

		const VALLORN::Range & r = a.m_range;
		for (unsigned int k = r.m_back; k <= r.m_front; ++k)
			for (unsigned int j = r.m_bottom; j <= r.m_top; ++j)
				for (unsigned int i = r.m_left; i <= r.m_right; ++i) {
					ElementData & cell = elementMatrix.at(i, j, k);
					cell.mat = mat;
					covered[i + static_cast<std::size_t>(nx) * (j + static_cast<std::size_t>(ny) * k)] = 1;
					// a later assignment replaces the direction mapping of an earlier one completely
					for (double & d : cell.directionMatrix)
						d = 0.0;
					if (userMatrix) {
						// user matrices are given per grid cell, keyed by the cell's linear grid index;
						// row b of the matrix holds the contributions of U, V, W to grid direction b
						const int cellId = static_cast<int>(i + nx * (j + ny * k));
						auto it = a.m_rotationMatrices.find(cellId);
						if (it == a.m_rotationMatrices.end())
							throw KOR::Exception(KOR::FormatText(MSG_MISSING_USER_MATRIX).arg(cellId).arg(i).arg(j).arg(k)
												 .arg(a.m_reference), FUNC_ID);
						const VALLORN::RotationMatrix & rm = it->second;
						if (rm.m_rows != 3 || rm.m_cols != 3)
							throw KOR::Exception(KOR::FormatText(MSG_INVALID_USER_MATRIX).arg(cellId).arg(a.m_reference),
												 FUNC_ID);
						for (unsigned int matDir = 0; matDir < 3; ++matDir)
							for (unsigned int gridDir = 0; gridDir < 3; ++gridDir)
								cell.directionMatrix[3 * matDir + gridDir] = rm.value(gridDir, matDir);
					}
					else {
						for (int gridDir = 0; gridDir < 3; ++gridDir)
							cell.directionMatrix[3 * ANISOTROPY_DIRECTIONS[anisotropy][gridDir] + gridDir] = 1.0;
					}
				}
	}

	// elements that no assignment names are left out of the construction: said once, with the
	// runs of such elements along each row as ranges in the form of the project file
	std::string uncovered;
	for (unsigned int k = 0; k < nz; ++k)
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int i = 0; i < nx; ++i) {
				const std::size_t row = static_cast<std::size_t>(nx) * (j + static_cast<std::size_t>(ny) * k);
				if (covered[row + i] != 0)
					continue;
				unsigned int last = i;
				while (last + 1 < nx && covered[row + last + 1] == 0)
					++last;
				if (!uncovered.empty())
					uncovered += ", ";
				uncovered += (nz > 1) ? KOR::FormatText(MSG_RANGE_3D).arg(i).arg(j).arg(last).arg(j).arg(k).str()
									  : KOR::FormatText(MSG_RANGE_2D).arg(i).arg(j).arg(last).arg(j).str();
				i = last;
			}
	if (!uncovered.empty())
		KOR::message(KOR::FormatText(MSG_UNCOVERED_ELEMENTS).arg(uncovered), KOR::MSG_WARNING, FUNC_ID, 0);

	for (const auto & entry : summary) {
		KOR::message(KOR::FormatText(MSG_SUMMARY_LINE).arg(entry.first), KOR::MSG_PROGRESS, FUNC_ID, 1);
		for (const std::string & rangeText : entry.second)
			KOR::message(KOR::FormatText(MSG_SUMMARY_RANGE).arg(rangeText), KOR::MSG_PROGRESS, FUNC_ID, 2);
	}
}

} // namespace VALLORN_MODEL
