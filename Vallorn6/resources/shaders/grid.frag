#version 330

// distant grid lines fade into the background
in vec4 fragColor;

uniform vec3 backColor;

out vec4 finalColor;

const float FARPLANE = 500.0;

void main() {
	float t = clamp((gl_FragCoord.z / gl_FragCoord.w) / FARPLANE, 0.0, 1.0);
	finalColor = vec4(mix(fragColor.rgb, backColor, t), 1.0);
}
