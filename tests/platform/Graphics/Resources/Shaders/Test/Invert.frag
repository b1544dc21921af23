precision mediump float;
uniform sampler2D _Image;
uniform float _Amount;
varying vec2 uv;

void main()
{
    vec3 image = texture2D(_Image, uv).rgb;
    gl_FragColor = vec4(mix(image, 1.0 - image, _Amount), 1.0);
}
