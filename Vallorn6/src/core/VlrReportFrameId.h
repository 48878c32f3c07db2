/*	The frame ids of the report documents: the same id always means the same content in every
	report kind, the report settings keep the chosen frames by these ids.
*/
#ifndef VlrReportFrameIdH
#define VlrReportFrameIdH

/*! The frame ids of the report documents (also the frame types of the stored sketch settings). */
enum VlrReportFrameId {
	RF_ProjectInformation = 2,
	RF_SolverSettings = 3,
	RF_Construction = 4,
	RF_Interfaces = 5,
	RF_ContactConditions = 6,
	RF_InitialConditions = 7,
	RF_FieldConditions = 8,
	RF_MoistureAccumulation = 9,
	RF_FrostRisk = 10,
	RF_MouldRisk = 11,
	RF_ClimateDescription = 12,
	RF_ClimateCharts = 13,
	RF_ClimateAdditional = 14,
	RF_Outputs = 15
};

#endif // VlrReportFrameIdH
