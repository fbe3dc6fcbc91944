    
    uniform float photon_pass = 0;
	option( "user:photon_pass", photon_pass );
	
	[~callline~] 
	{
		//[~gel~]
		// Initialize shadows
		color shad = color "rgb" ( 1, 1, 1 );
		float noshadows = 0;
		
		surface( "__noshadows", noshadows );
		
		if ( noshadows == 0 ){