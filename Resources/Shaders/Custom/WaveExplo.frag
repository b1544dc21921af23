// A ring that bends the image like a lens as it spreads. The centre is a fraction of the screen, and the radius is in
// screen heights.

// Medium precision cannot hit the middle of every pixel, and would blur the picture away from the ring, too.
precision highp float;

uniform sampler2D _Image;
uniform vec2 _ScreenSize;
uniform float _Radius;
uniform float _CenterX;
uniform float _CenterY;

varying vec2 uv;

const float ringWidth = 0.08;
const float bend = 0.035;
const vec3 glow = vec3(0.10, 0.22, 0.30);

void main()
{
    vec2 toSquare = vec2(_ScreenSize.x / _ScreenSize.y, 1.0);
    vec2 fromCenter = (uv - vec2(_CenterX, _CenterY)) * toSquare;
    float reach = max(length(fromCenter), 0.0001);

    float across = clamp((reach - _Radius) / ringWidth, -1.0, 1.0);
    float strength = 1.0 - across * across;
    vec2 shift = fromCenter / reach * across * strength * bend / toSquare;

    gl_FragColor = vec4(texture2D(_Image, uv - shift).rgb + glow * strength * strength, 1.0);
}
