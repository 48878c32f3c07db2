/*	What the reports need to know of a project's construction: whether it is one-dimensional in
	x or y or two-dimensional, the layers of a one-dimensional construction (material name and
	width, equal neighbours joined, empty elements at the ends dropped) and the interfaces on its
	two sides. A plain value object; the report documents extend it.
*/
#ifndef VlrReportProjectHelperH
#define VlrReportProjectHelperH

#include <string>
#include <vector>

namespace VALLORN {
	class Project;
}

class VlrReportProjectHelper {
public:
	enum ProjectType { PT_1DX, PT_1DY, PT_2D, PT_Invalid };

	/*! One layer: material name (empty for elements without material) and width in m. */
	struct Layer {
		std::string	name;
		double		width = 0;
	};

	VlrReportProjectHelper() = default;

	/*! Analyses the project (must not be null). */
	void setProject(const VALLORN::Project * project);

	ProjectType projectType() const { return m_type; }
	const std::vector<Layer> & constructionLayers1D() const { return m_layers; }
	/*! Interface at the left (1D x) or bottom (1D y) side; empty when none. */
	const std::string & firstSideInterface() const { return m_firstInterface; }
	/*! Interface at the right or top side; empty when none. */
	const std::string & lastSideInterface() const { return m_lastInterface; }

private:
	const VALLORN::Project *	m_project = nullptr;
	ProjectType					m_type = PT_Invalid;
	std::vector<Layer>			m_layers;
	std::string					m_firstInterface;
	std::string					m_lastInterface;
};

#endif // VlrReportProjectHelperH
