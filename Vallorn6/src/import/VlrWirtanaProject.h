/*	A Wirtana room model project as far as the import reads it: project information, the
	room constructions of its rooms and the embedded database of materials and construction
	types (layer stacks).
*/
#ifndef VlrWirtanaProjectH
#define VlrWirtanaProjectH

#include <cstdint>
#include <map>
#include <vector>

#include <QString>

/*! A material of the embedded database; w80 and wsat in kg/m3 (the file holds g/m3). */
struct VlrWirtanaMaterial {
	std::uint32_t	m_id = 0;
	QString			m_name;
	QString			m_comment;
	QString			m_source;
	QString			m_producer;
	QString			m_productId;
	double			m_lambda = 0;
	double			m_rho = 0;
	double			m_cT = 0;
	double			m_mu = 0;
	double			m_w80 = 0;
	double			m_wsat = 0;
};

/*! A layer stack; the two lists are filled pairwise from the same layers. */
struct VlrWirtanaConstructionType {
	std::uint32_t				m_id = 0;
	QString						m_name;
	/*! Layer thicknesses in m, in file order. */
	std::vector<double>			m_thicknesses;
	std::vector<std::uint32_t>	m_materialIds;
};

/*! One surface of a room. */
struct VlrWirtanaRoomConstruction {
	std::uint32_t	m_constructionTypeId = 0;
	/*! Window in the construction, 0 = none. */
	std::uint32_t	m_windowId = 0;
	/*! 0 outside, 1 inside, 2 fixed temperature. */
	int				m_side = 0;
	/*! Deg. */
	double			m_orientation = 0;
	/*! Deg; 90 is vertical. */
	double			m_inclination = 90;
	/*! m2. */
	double			m_opaqueArea = 0;
	double			m_windowArea = 0;
};

/*! Plain value: the selection dialog keeps a copy. */
struct VlrWirtanaProject {
	QString		m_projectName;
	QString		m_constructionId;
	QString		m_userName;
	QString		m_company;
	QString		m_location;
	QString		m_description;
	QString		m_disclaimerText;
	bool		m_moistureBalanceEnabled = false;
	std::map<std::uint32_t, VlrWirtanaMaterial>			m_materials;
	std::map<std::uint32_t, VlrWirtanaConstructionType>	m_constructionTypes;
	std::vector<VlrWirtanaRoomConstruction>				m_roomConstructions;
};

#endif // VlrWirtanaProjectH
