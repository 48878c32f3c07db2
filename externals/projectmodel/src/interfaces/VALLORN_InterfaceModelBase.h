/*	Interface climate models: the generators of the conditions of standard interfaces.

	Every read interface holds one model, chosen by its key (interface type and climate
	types, InterfaceModelKey::createModel()). For a standard interface the model generates
	the boundary conditions with the values of the standard (from the interface's
	parameter record) and the climate conditions they refer to, and writes the chosen
	climate type back into the interface. The climate side is delegated to a climate data
	model (ClimateModelDataBase) held under shared ownership. A detailed interface's model
	generates nothing; the default model serves keys without a standard climate and always
	fails to generate.

	Calling order for one interface: setupFromInterface(), generateConditions() (both
	through setupInterfaceModel() when the interface is read, and again for its detailed
	form), later completeClimateData() during the simulation model's climate set-up.
*/
#ifndef VALLORN_InterfaceModelBaseH
#define VALLORN_InterfaceModelBaseH

#include <map>
#include <memory>
#include <vector>

#include "VALLORN_BoundaryCond.h"
#include "VALLORN_ClimateCond.h"
#include "VALLORN_InterfaceModelKey.h"

namespace ZELM {
class ClimateDataLoader;
}

namespace VALLORN {

class ClimateModelDataBase;
class Interface;
class InterfaceDataBase;
struct ClimateDataExport;

/*! Base of the interface climate models (see file comment). */
class InterfaceModelBase {
public:
	/*! Empty maps, no climate data model, the none key. */
	InterfaceModelBase() = default;
	/*! Releases the climate data model and destroys the generated conditions. */
	virtual ~InterfaceModelBase();

	/*! Creates (replacing the previous one) and sets up the climate data model of this class.
		\param record The interface's parameter record; may be nullptr.
	*/
	virtual void createClimateModelData(const Interface & iface, const InterfaceDataBase * record) = 0;

	/*! Generates the boundary and climate conditions into the maps and writes the climate type
		fields and the other side type of the interface.
		\return false when the class cannot generate (the default model always).
	*/
	virtual bool generateConditions(Interface & iface, const InterfaceDataBase * record) = 0;

	/*! Completes the project's climate conditions through the climate data model.
		\return false without climate data model, when required conditions are missing in the
			list (byName: of the generated names) or when the generation fails; true when the
			climate needs no generation or was generated.
	*/
	virtual bool completeClimateData(std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
									 bool byName, const ClimateDataExport & exportRequest);

	/*! Empties both maps, takes the interface's key, creates the climate data model and, unless
		the interface is detailed, empties the interface's boundary-condition references.
	*/
	virtual void setupFromInterface(Interface & iface, const InterfaceDataBase * record);

	/*! Generated climate conditions by ClimateCond::condition_t. */
	const std::map<int, ClimateCond> & generatedClimateConds() const { return m_generatedClimateConds; }
	/*! Generated boundary conditions by BoundaryCond::condition_t. */
	const std::map<int, BoundaryCond> & generatedBoundaryConds() const { return m_generatedBoundaryConds; }

	/*! Generated climate conditions (owned copies). */
	std::map<int, ClimateCond>				m_generatedClimateConds;
	/*! Generated boundary conditions (owned copies). */
	std::map<int, BoundaryCond>				m_generatedBoundaryConds;
	/*! The climate data model (shared). */
	std::shared_ptr<ClimateModelDataBase>	m_climateModelData;
	/*! Key of the interface the model was last set up from. */
	InterfaceModelKey						m_key;

protected:
	/*! createClimateModelData() of the class for interface type i and climate type j. */
	void createClimateModelDataFor(int i, int j, const Interface & iface, const InterfaceDataBase * record);
	/*! generateConditions() of the class for interface type i and climate type j. */
	bool generateConditionsFor(int i, int j, Interface & iface, const InterfaceDataBase * record);
};


/*! The model of interface type I with climate type J of that side (-1 for a detailed
	interface): <0, 0..7> indoor, <1, 0..2> outdoor, <2, -1> detailed, <3, 0..3> ground.
*/
template <int I, int J>
class InterfaceModelBaseTemplate : public InterfaceModelBase {
public:
	void createClimateModelData(const Interface & iface, const InterfaceDataBase * record) override {
		createClimateModelDataFor(I, J, iface, record);
	}
	bool generateConditions(Interface & iface, const InterfaceDataBase * record) override {
		return generateConditionsFor(I, J, iface, record);
	}
};


/*! The model of every key without a standard climate: no climate, generation fails. */
class InterfaceModelBaseDefault : public InterfaceModelBaseTemplate<5, -1> {
};


/*! Sets the model up from the interface, generates its conditions and appends the ID names of
	the generated boundary conditions (ascending by type) to the interface's references.
	\return false when the generation fails.
*/
bool setupInterfaceModel(InterfaceModelBase & model, Interface & iface, const InterfaceDataBase * record);

} // namespace VALLORN

#endif // VALLORN_InterfaceModelBaseH
