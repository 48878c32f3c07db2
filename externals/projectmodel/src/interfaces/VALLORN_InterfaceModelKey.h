/*	The key that selects the climate model of an interface.

	An interface climate model is chosen by four numbers: the interface type and the
	indoor, outdoor and ground climate types (Interface enumerations). A type that does
	not apply holds its none value, the number of keywords of its category: 5, 8, 3 and 4.
	The climate data models call the same four numbers their identification, and the
	names of generated climate conditions are derived from them.
*/
#ifndef VALLORN_InterfaceModelKeyH
#define VALLORN_InterfaceModelKeyH

#include <memory>

namespace VALLORN {

class Interface;
class InterfaceModelBase;

/*! Interface type and the three climate types of an interface. Plain value type. */
class InterfaceModelKey {
public:
	/*! The none key 5, 8, 3, 4. */
	InterfaceModelKey() = default;
	/*! The four numbers in field order. */
	InterfaceModelKey(int interfaceType, int indoorType, int outdoorType, int groundType) :
		m_interfaceType(interfaceType), m_indoorType(indoorType),
		m_outdoorType(outdoorType), m_groundType(groundType)
	{}
	/*! The key of an interface: its type and its three climate type fields. */
	explicit InterfaceModelKey(const Interface & iface);

	/*! A new model object for this key (owned by the caller; never nullptr): the model of the
		standard climate named by the key, or the default model when the key names none.
		The model has empty maps, no climate data model and the none key until set up.
	*/
	std::unique_ptr<InterfaceModelBase> createModel() const;

	/*! True when the model's climate depends on the weather data of the project location:
		outdoor user data and ASHRAE 160 outdoor climates; the WTA, WTA 2025 and both ASHRAE 160
		indoor climates; the DIN 4108-3 L1M and WTA 6-2 2025 ground climates.
	*/
	bool requiresLocationClimate() const;

	/*! True when the key names a constant climate that the editor shows as fixed values:
		the DIN 4108-3 indoor climates and the user indoor climate, the DIN 4108 outdoor
		climate, and the DIN 4108 B2 and DIN 4108-3 L1M ground climates.
	*/
	bool isConstantClimate() const;

	bool operator==(const InterfaceModelKey & other) const {
		return m_interfaceType == other.m_interfaceType && m_indoorType == other.m_indoorType &&
			   m_outdoorType == other.m_outdoorType && m_groundType == other.m_groundType;
	}
	bool operator!=(const InterfaceModelKey & other) const { return !operator==(other); }

	/*! Interface::type_t; 5 = none. */
	int		m_interfaceType	= 5;
	/*! Interface::climateTypeIndoor_t; 8 = none. */
	int		m_indoorType	= 8;
	/*! Interface::climateTypeOutdoor_t; 3 = none. */
	int		m_outdoorType	= 3;
	/*! Interface::climateTypeGround_t; 4 = none. */
	int		m_groundType	= 4;
};

} // namespace VALLORN

#endif // VALLORN_InterfaceModelKeyH
